/*
 * Plays clips through the runtime and checks the result, first by the playback clock and then by
 * the sound itself. AudioTest reads positions and events, while LoopbackTest installs a device
 * that hands its mix back as samples. A recording is made by running a game frame and rendering a
 * matching slice of sound in turn; it is then reduced to a level or an audible length, often
 * compared with a reference taken from the same source. The last two tests bypass playback and
 * examine the decoded sound files.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/device/audio_device.h"
#include "engine/audio/device/decoder.h"
#include "engine/base/assets.h"
#include "engine/scene/time.h"
#include "support/runtime_test.h"

#include <cstdlib>

namespace Quillo {
namespace {

using Recording = std::vector<Vec2>;

/// The root mean square of each channel.
Vec2 Level(const Recording& recording)
{
    // An empty recording would divide zero by zero and give NaN, so there must be at least one
    // frame.
    Vec2 sum{0};
    for (const Vec2& frame : recording)
        sum += frame * frame;
    return glm::sqrt(sum / float(recording.size()));
}

// Takes both ears together as the length of the level vector: levels of 0.3 and 0.4 give 0.5.
float Loudness(const Recording& recording) { return Length(Level(recording)); }

/// Seconds from the start to the last frame that can be heard.
float AudibleFor(const Recording& recording)
{
    // Searching from the back makes rend() - last the count of frames up to and including the last
    // audible one. If frame 6 of 10, counted from 0, is the last, that is 7; if none is audible,
    // it is 0.
    const auto last =
        std::find_if(recording.rbegin(), recording.rend(), [](Vec2 each) { return Length(each) > 1e-3f; });
    return float(recording.rend() - last) / AudioDevice::kLoopbackRate;
}

class AudioTest : public RuntimeTest {
protected:
    AudioSource& Source(std::string_view clip, bool loop = false)
    {
        AudioSource& source = Spawn<AudioSource>();
        source.m_clip = &AudioClip::Named(clip);
        source.m_loop = loop;
        return source;
    }
};

class LoopbackTest : public AudioTest {
protected:
    LoopbackTest()
    {
        std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
        // The plain pointer is taken before the move, which leaves device null. The audio system
        // then owns the device and m_device borrows it.
        m_device = device.get();
        Audio().SetDevice(std::move(device));
    }

    Recording Listen(double seconds)
    {
        Recording recording;
        // Rounded, not cut off: with frames of a sixtieth of a second, 0.48 s is 28.8 frames and
        // becomes 29. Each round renders a sixtieth of a second, so game and sound keep step as
        // long as kFrameTime is the same.
        for (long frame = std::lround(seconds / kFrameTime); frame > 0; --frame) {
            Frames(1);
            const Recording mixed = m_device->Render(AudioDevice::kLoopbackRate / 60);
            recording.insert(recording.end(), mixed.begin(), mixed.end());
        }
        return recording;
    }

    Recording Hear(AudioSource& source, double seconds = 0.5)
    {
        source.PlayDelayed(0);
        return Listen(seconds);
    }

    AudioDevice* m_device;
};

TEST_F(AudioTest, PlaybackKeepsRealTimeWithoutADevice)
{
    Time::SetScale(0);
    AudioSource& source = Source("helicopter");
    source.PlayDelayed(0.5f);
    RunFor(0.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);

    source.Pause();
    RunFor(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    RunFor(0.75);
    // The pause came with 0.25 s of the delay left, so 0.75 s of running uses that up and plays
    // 0.5 s.
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-3f) << "a pause holds the delay too";

    source.SetPitch(2);
    RunFor(0.5);
    Audio().SetSuspended(true);
    m_runtime->Sleep(60);
    Audio().SetSuspended(false);
    // Half a second at double pitch adds 1 s to the 0.5 s before it; the 60 s slept while
    // suspended add nothing.
    EXPECT_NEAR(source.PlaybackTime(), 1.5f, 1e-3f);

    RunFor(1.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);
}

TEST_F(AudioTest, ALoopWrapsUntilItsObjectIsDeactivated)
{
    std::vector<std::string> started;
    Audio().onSoundStarted.Add(this, [&](std::string_view name) { started.emplace_back(name); });
    AudioSource& source = Source("motor", true);
    source.Play();
    RunFor(2.25);
    EXPECT_NEAR(source.PlaybackTime(), 0.25f, 1e-3f);

    source.GetObject().SetActive(false);
    // Play on an inactive object is ignored and not made up for on activation, so the list of
    // started sounds still holds one entry.
    source.Play();
    source.GetObject().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(started, std::vector<std::string>{"motor"});
}

TEST_F(AudioTest, AnUnknownClipIsFatal) { EXPECT_THROW(AudioClip::Named("kazoo"), FatalError); }

using AudioDeathTest = AudioTest;

TEST_F(AudioDeathTest, WithoutSpeakersItWarnsOnceAndPlaysOn)
{
    // OpenAL picks its back ends once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process of the death test and reports through its exit code: the number of
    // warnings logged, or 100 if the source no longer plays.
    const auto run = [&] {
        setenv("ALSOFT_DRIVERS", "absent", 1);
        Audio().SetDevice(AudioDevice::OpenSpeakers());
        AudioSource& source = Source("brokelin");
        source.Play();
        RunFor(1);
        std::_Exit(source.IsPlaying() ? int(TakeLog(Log::Level::Warning).size()) : 100);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(1), "");
}

TEST_F(LoopbackTest, PanMovesEffectsAndMusicBetweenTheEars)
{
    for (const char* clip : {"motor", "new_vork"}) {
        SCOPED_TRACE(clip);
        AudioSource& source = Source(clip);
        const Vec2 middle = Level(Hear(source));
        EXPECT_NEAR(middle.x / middle.y, 1, 0.15f);
        source.m_pan = -1;
        const Vec2 left = Level(Hear(source));
        EXPECT_GT(left.x, 3 * left.y);
        source.m_pan = 1;
        const Vec2 right = Level(Hear(source));
        EXPECT_GT(right.y, 3 * right.x);
        source.Stop();
    }
}

TEST_F(LoopbackTest, DistanceAndSideAreHeardFromTheListener)
{
    Object& ears = Spawn<AudioListener>().GetObject();
    AudioSource& source = Source("motor");
    const float full = Loudness(Hear(source));
    source.m_maxDistance = 5;

    struct Case {
        RolloffMode mode;
        float blend, distance, share;
    };
    // The shares fit a near distance of 1. Linear at 3 gives (5 - 3) / (5 - 1) = 0.5, and beyond 5
    // nothing. A blend of 0.25 keeps the other 0.75 at full level. Logarithmic gives 1 / 4 at 4
    // and stops falling at the maximum distance, so 50 still gives 1 / 5.
    for (const Case& each :
         {Case{RolloffMode::Linear, 1, 0.5f, 1}, Case{RolloffMode::Linear, 1, 3, 0.5f},
          Case{RolloffMode::Linear, 1, 6, 0}, Case{RolloffMode::Linear, 0.25f, 6, 0.75f},
          Case{RolloffMode::Logarithmic, 1, 4, 0.25f}, Case{RolloffMode::Logarithmic, 1, 50, 0.2f}}) {
        source.m_rolloffMode = each.mode;
        source.m_spatialBlend = each.blend;
        source.GetTransform().SetPosition({0, 0, each.distance});
        EXPECT_NEAR(Loudness(Hear(source)) / full, each.share, 0.01f) << "at " << each.distance;
    }

    Object& carrier = Object::Create("Carrier");
    carrier.SetPosition({0, 0, 48});
    carrier.SetEuler({0, 90, 0});
    // Keeping the local pose makes the listener take on the carrier's place and turn. The source
    // still stands at z = 50 from the last case, 2 ahead of the carrier along +z.
    ears.SetParent(&carrier, Keep::LocalPose);
    const Vec2 level = Level(Hear(source));
    EXPECT_GT(level.x, 3 * level.y) << "facing +x, +z is on the left";
}

TEST_F(LoopbackTest, PitchChangesTheSpeed)
{
    AudioSource& source = Source("basketball_buzzer");
    const float normal = AudibleFor(Hear(source, 1.5));
    source.SetPitch(2);
    EXPECT_NEAR(AudibleFor(Hear(source, 1.5)), normal / 2, 0.02f);
}

TEST_F(LoopbackTest, AGroupAndTheMasterMultiply)
{
    AudioSource& source = Source("motor");
    const float full = Loudness(Hear(source));
    AudioMixer& mixer = Audio().Mixer();
    mixer.SetLevel("MusicVolume", -80);
    mixer.SetLevel("SfxVolume", -6.02f);
    mixer.SetLevel("MasterVolume", -20);
    source.m_volume = 0.5f;
    // -6.02 dB is a factor of 0.5 and -20 dB one of 0.1, so with the volume 0.5 * 0.1 * 0.5 =
    // 0.025. The music level must not count here.
    EXPECT_NEAR(Loudness(Hear(source)) / full, 0.025f, 0.001f);
    EXPECT_EQ(mixer.Level("SfxVolume"), -6.02f);
    EXPECT_EQ(mixer.Level("Treble"), std::nullopt);

    source.m_group = AudioGroup::Music;
    // At -80 dB a group is fully silent, not just very faint, hence the exact comparison.
    EXPECT_EQ(Loudness(Hear(source)), 0);
}

TEST_F(LoopbackTest, DelayAndPauseAreSilentAndLoseNothing)
{
    for (const char* clip : {"helicopter", "new_city_jingle"}) {
        SCOPED_TRACE(clip);
        AudioSource& source = Source(clip);
        const float whole = AudibleFor(Hear(source, 5));

        source.PlayDelayed(0.5f);
        // 0.48 s comes to 29 frames, one short of the end of the delay. The 61 frames that follow
        // make 90 in all, or 1.5 s, so 1 s of the clip has played at the pause and whole - 1
        // remains.
        EXPECT_EQ(Loudness(Listen(0.48)), 0);
        EXPECT_GT(Loudness(Listen(1.02)), 0.01f);
        source.Pause();
        EXPECT_EQ(Loudness(Listen(0.5)), 0);
        source.Play();
        EXPECT_NEAR(AudibleFor(Listen(4)), whole - 1, 0.04f);
    }
}

TEST_F(LoopbackTest, ACrowdOfSoundsYieldsToAnImportantOne)
{
    for (size_t i = 0; i < AudioSystem::kMaxVoices; ++i) {
        AudioSource& faint = Source("motor");
        faint.m_volume = 1e-4f;
        faint.Play();
    }
    AudioSource& source = Source("alarm");
    source.m_priority = 200;
    // A higher number means less important, so at 200 the alarm gets no voice while the faint
    // motors hold them all. The limit leaves room for their own sum.
    EXPECT_LT(Loudness(Hear(source, 0.2)), 0.002f);
    source.m_priority = 0;
    // Listen rather than Hear: the new priority has to win a voice for a sound that is already
    // playing, without a restart.
    EXPECT_GT(Loudness(Listen(0.2)), 0.05f);
}

TEST_F(LoopbackTest, MusicComesBackAfterALongStall)
{
    Source("brokelin", true).Play();
    Listen(0.5);
    // The device plays on for five seconds with no game frame to feed it, and then the runtime's
    // clock catches up by the same time.
    m_device->Render(5 * AudioDevice::kLoopbackRate);
    m_runtime->Sleep(5);
    EXPECT_GT(Loudness(Listen(0.5)), 0.02f);
}

TEST_F(LoopbackTest, AThemeGoesRoundWithoutAGap)
{
    AudioSource& source = Source("brokelin", true);
    const Recording recording = Hear(source, source.m_clip->Length() + 1);
    // Used as an offset into the recording, which holds only while the clip has the same sample
    // rate as the loopback device.
    const size_t period = Decoder("brokelin").Frames();

    float difference = 0;
    for (size_t i = 200; i < AudioDevice::kLoopbackRate / 2; ++i)
        difference = std::max(difference, Distance(recording[i], recording[i + period]));
    EXPECT_LT(difference, 1e-3f) << "the second round repeats the first, sample for sample";
    // Without sound just before the seam, a silent ending would pass the comparison above too.
    EXPECT_GT(Loudness({recording.begin() + std::ptrdiff_t(period) - 2000, recording.begin() + std::ptrdiff_t(period)}),
              0.01f);
}

TEST(BakedSounds, AllAreAudibleAndNoneClips)
{
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Folder() / "sounds")) {
        if (file.path().extension() != ".ogg")
            continue;
        Decoder decoder(file.path().stem().string());
        const auto [lowest, highest] = std::ranges::minmax(decoder.Read(decoder.Frames(), false));
        // The signs promote both samples to int, so negating -32768 gives 32768 and not an
        // overflow.
        const float peak = float(std::max(-lowest, +highest)) / 32768;
        EXPECT_TRUE(peak > 0.25f && peak < 0.95f) << file.path() << " peaks at " << peak;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(BakedSounds, LoopsMeetThemselvesWithoutAClick)
{
    for (const char* clip :
         {"brokelin", "new_vork", "las_vagos", "miami_visity", "speaker_bass", "sing_concert", "alarm", "motor"}) {
        constexpr int kWindow = 2000;
        Decoder decoder(clip);
        const int channels = decoder.Channels();
        const std::vector<int16_t> samples = decoder.Read(decoder.Frames() + kWindow, true);
        const auto stepInto = [&](int frame) {
            return std::abs(samples[frame * channels] - samples[(frame - 1) * channels]);
        };

        int steepest = 0;
        // Starts at 1 to leave the seam itself out; the step there may be no steeper than the
        // steepest of its neighbours on either side. The furthest frame read is Frames() + 1999,
        // the last one decoded.
        for (int offset = 1; offset < kWindow; ++offset)
            steepest = std::max({steepest, stepInto(decoder.Frames() - offset), stepInto(decoder.Frames() + offset)});
        EXPECT_LE(stepInto(decoder.Frames()), steepest) << clip;
    }
}

}  // namespace
}  // namespace Quillo
