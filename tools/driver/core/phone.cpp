/*
 * Launch builds a game in a fixed order: the old one is ended, then come data folder, platform,
 * host, first scene and first frame. Waiting and input run their frames through Step, which moves
 * the simulated clock before the host runs each one. Host launches the game on first use and
 * throws once it has ended; the twins outlive the host, and that is how an ended game is told from
 * one never started.
 */
#include "driver/core/phone.h"

#include "driver/core/arguments.h"
#include "driver/core/saved_record.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/screen.h"

#include <time.h>

#include <chrono>

namespace Quillo::Drive {
namespace {

constexpr double kFrameTime = 1.0 / Phone::kFramesPerSecond;
constexpr int kFramesOfATap = 3;

int64_t FramesIn(double seconds) { return std::llround(seconds * Phone::kFramesPerSecond); }

/// In milliseconds: the processor time of this thread, which leaves out the time that other programs had its core.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) * 1e-6;
}

}  // namespace

Phone::~Phone() { Kill(); }

void Phone::Launch()
{
    Kill();
    m_window.reset();
    // The platform was given the files that OpenDataFolder replaces, so it goes first.
    m_twins.reset();
    OpenDataFolder();
    if (const std::optional<int64_t> utc = std::exchange(m_options.utc, {}))
        m_clock.SetUtc(*utc);

    m_twins.reset(new TwinPlatform{*m_files, m_clock});
    m_twins->device.m_language = m_options.language;
    m_twins->video.m_supply = m_options.videos;
    m_host = std::make_unique<GameHost>(m_options.seed, m_options.windowSize);
    Audio().onSoundStarted.Add(&Audio(), [this](std::string_view name) { m_sounds.emplace_back(name); });
    OpenFirstScene();
    Step();
}

void Phone::Quit()
{
    if (HasEnded())
        return;
    // The twins are still in place here, unlike in Kill, so what objects save while being
    // destroyed reaches the files.
    Host().GetRuntime().Quit();
    m_host.reset();
}

// The objects still have to be destroyed, and their hooks would save. They get a platform that leads nowhere.
void Phone::Kill()
{
    // What was handed to the writer before the kill is written, so that a script gives the same files every run.
    if (m_files)
        (void)m_files->Flush();
    MemoryFiles nowhere;
    const TwinPlatform afterlife{nowhere, m_clock};
    m_host.reset();
}

void Phone::Step(int64_t frames)
{
    GameHost& host = Host();
    // Quit inside the loop destroys the host, so IsRunning must be asked before the reference is
    // used again.
    for (; frames > 0 && IsRunning(); --frames) {
        m_clock.Advance(kFrameTime);
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ThreadMilliseconds();
        host.Step(kFrameTime);
        m_stepTimes.push_back(
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
        m_stepProcessorTimes.push_back(float(ThreadMilliseconds() - processorStart));
        if (m_twins->lifeCycle.IsQuitAsked())
            Quit();
    }
}

// A positive wait runs at least one frame: 0.001 seconds round to 0 frames and become 1, while 0
// seconds stay 0.
void Phone::Wait(double seconds) { Step(std::max<int64_t>(FramesIn(seconds), seconds > 0)); }

bool Phone::WaitUntil(double seconds, const std::function<bool()>& condition)
{
    // The condition is asked before the first frame and after the last: 0.05 seconds are 3 frames
    // and up to 4 checks.
    for (int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        Step();
    }
    return true;
}

void Phone::Away(double seconds)
{
    Host().EnterBackground();
    // No frames are run for the time away: the clock jumps, and one frame follows the return.
    m_clock.Advance(seconds);
    Host().LeaveBackground(seconds);
    Step();
}

void Phone::Touch(int id, TouchPhase phase, Vec2 position)
{
    Host().FeedTouch(id, phase, position);
    Step();
}

void Phone::Tap(Vec2 position)
{
    // A finger of its own, so that a script can hold the joystick meanwhile.
    constexpr int kFinger = 100;
    Host().FeedTouch(kFinger, TouchPhase::Began, position);
    Step(kFramesOfATap);
    Touch(kFinger, TouchPhase::Ended, position);
}

void Phone::Press(Key key)
{
    Host().FeedKey(key);
    Step();
}

DrawStats Phone::Draw()
{
    // Must come before the window: a first call launches the game, and Launch drops any window.
    GameHost& host = Host();
    if (!m_window)
        m_window = std::make_unique<Window>(Window::Offscreen(Screen::WindowSize()));
    return host.Draw();
}

GameHost& Phone::Host()
{
    if (!m_twins)
        Launch();
    if (!m_host)
        throw CommandError("the game has ended");
    return *m_host;
}

TwinPlatform& Phone::Twins()
{
    if (!m_twins)
        Launch();
    return *m_twins;
}

void Phone::OpenDataFolder()
{
    if (m_options.dataFolder.empty() && !m_temporaryFolder)
        m_temporaryFolder.emplace();
    const std::filesystem::path& folder =
        m_options.dataFolder.empty() ? m_temporaryFolder->Path() : m_options.dataFolder;
    // The writer was given the disk, so it has to go before the disk is replaced.
    m_files.reset();
    m_lock.emplace(folder);
    m_disk.emplace(folder);
    m_files.emplace(*m_disk);
    // Each world is added to the record that the previous one left, starting from "{}" if none was
    // given. With neither option set nothing is written, and what the folder holds stays.
    for (const int world : std::exchange(m_options.unlockedWorlds, {}))
        m_options.savedRecord = WithWorldUnlocked(m_options.savedRecord.value_or("{}"), world);
    if (const std::optional<std::string> record = std::exchange(m_options.savedRecord, {}))
        WriteSavedRecord(*m_files, *record);
}

void Phone::OpenFirstScene()
{
    if (m_options.scene.empty())
        Content::LaunchGame(m_options.overrides);
    else
        Content::LaunchDevScene(m_options.scene, m_options.overrides);
}

}  // namespace Quillo::Drive
