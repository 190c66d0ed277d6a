#pragma once

#include "driver/core/options.h"
#include "engine/base/log.h"
#include "engine/platform/game_host.h"
#include "engine/platform/storage/disk_files.h"
#include "engine/platform/storage/folder_lock.h"
#include "engine/platform/storage/temporary_folder.h"
#include "engine/platform/storage/write_behind.h"
#include "engine/platform/twins/twin_platform.h"
#include "engine/platform/window.h"

namespace Quillo::Drive {

/// A simulated phone with the game on it. Its data folder and its clock outlast a launch.
class Phone {
public:
    static constexpr int kFramesPerSecond = 60;

    /// For the next launch.
    Options m_options;
    /// How long each frame took to simulate, in milliseconds, until someone empties it.
    std::vector<float> m_stepTimes;
    /// The processor time of each of those frames, which on a busy machine leaves out what other programs took.
    std::vector<float> m_stepProcessorTimes;
    /// The name of each sound that started, until someone empties it.
    std::vector<std::string> m_sounds;

    explicit Phone(Options options) : m_options(std::move(options)) {}
    /// Ends a running game as `Kill` does.
    ~Phone();

    /// Starts the game and runs its first frame. The first call that needs the game does this by itself.
    void Launch();
    /// Ends the game as closing its window does.
    void Quit();
    /// Ends the game at once: nothing more reaches its files.
    void Kill();

    bool IsRunning() const { return m_host != nullptr; }
    bool HasEnded() const { return m_twins && !m_host; }

    /// Runs frames without drawing them. Stops early if the game ends itself.
    void Step(int64_t frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds; false if the time runs out first.
    bool WaitUntil(double seconds, const std::function<bool()>& condition);
    /// Sends the game to the background for that long.
    void Away(double seconds);

    /// One event of a finger, in canvas pixels, and the frame that sees it.
    void Touch(int id, TouchPhase phase, Vec2 position);
    void Tap(Vec2 position);
    void Press(Key key);

    /// Draws the current frame. OpenGL is started only by the first call.
    DrawStats Draw();

    /// A CommandError once the game has ended.
    GameHost& Host();
    /// Those of the latest launch, also after it has ended.
    TwinPlatform& Twins();
    TwinClock& GetClock() { return m_clock; }

private:
    void OpenDataFolder();
    void OpenFirstScene();

    /// Made by the first launch that is given no data folder: a driver given one makes none.
    std::optional<TemporaryFolder> m_temporaryFolder;
    std::optional<FolderLock> m_lock;
    std::optional<DiskFiles> m_disk;
    std::optional<WriteBehind> m_files;
    TwinClock m_clock;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<TwinPlatform> m_twins;
    std::unique_ptr<GameHost> m_host;
};

}  // namespace Quillo::Drive
