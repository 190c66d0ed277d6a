/*
 * Plays sounds through the manager and moves the runtime's clock forward to see when sources end,
 * fade, pause or return to the pool. Most tests use a clip of exactly one second, so the expected
 * moments can be worked out from pitch and delay. The same pooled source may carry several sounds
 * in turn, and many checks make sure that timers, fades and flags of one sound do not reach the
 * next.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/presentation/sound_fixture.h"

namespace Quillo {
namespace {

using namespace SoundKeys;
using Mode = SoundManager::SoundControlMode;

class SoundManagerTest : public SoundFixture {
protected:
    SoundManager& m_manager = Launch();
    const AudioClip* m_second = &AudioClip::Named("motor");  ///< Exactly one second long.
};

TEST_F(SoundManagerTest, ASoundBringsItsOwnTrackLoopAndVolume)
{
    // For a sound from the library, the volume and pitch in the options give way: its own upper
    // volume is multiplied by the factor 0.5, and the pitch is the last argument, 2. The ID from
    // the options still counts.
    const AudioSource* source =
        m_manager.PlaySound(Music::WorldTheme0_0, {.Volume = 0.1f, .ID = 7, .Pitch = 3}, 0.5f, 2);
    EXPECT_EQ(source->m_group, AudioGroup::Music);
    EXPECT_TRUE(source->m_loop);
    EXPECT_EQ(source->Volume(), Music::WorldTheme0_0->volume.y / 2);
    EXPECT_EQ(source->Pitch(), 2);
    EXPECT_EQ(m_manager.FindByID(7), source);
    EXPECT_EQ(m_manager.FindByID(8), nullptr);
}

TEST_F(SoundManagerTest, ThePoolGrowsAndTakesBackOnlyOneShots)
{
    m_manager.FreeSound(m_manager.PlaySound(m_second, {.Loop = true}));
    m_manager.PlaySound(m_second, PlaySoundOptions::Keep());
    for (int i = 0; i < 8; ++i)
        m_manager.PlaySound(m_second, {});
    EXPECT_EQ(m_manager.PlaySound(m_second, {})->GetObject().Name(), "AudioSourcePool_10");

    // Game time stands still, yet the one-second sounds end within 1.1 seconds of running. A used
    // source, number 2, then serves the next sound instead of a new one.
    Time::SetScale(0);
    RunFor(1.1);
    EXPECT_EQ(m_manager.PlaySound(m_second, {})->GetObject().Name(), "AudioSourcePool_2");
}

TEST_F(SoundManagerTest, ADelayedSlowSoundIsNotCutShort)
{
    // At half pitch the one-second clip lasts two seconds, and the delay moves its end to 2.5.
    // After 2.4 seconds it has played (2.4 - 0.5) * 0.5 = 0.95 seconds of the clip; at 2.6 the
    // source has been switched off.
    const AudioSource* source = m_manager.PlaySound(m_second, {.Pitch = 0.5f, .Delay = 0.5f});
    RunFor(2.4);
    EXPECT_NEAR(source->PlaybackTime(), 0.95f, 1e-3f);
    RunFor(0.2);
    EXPECT_FALSE(source->GetObject().IsActive());
}

TEST_F(SoundManagerTest, ANewSoundShedsTheTimerAndTheFadeOfTheOld)
{
    AudioSource* source = m_manager.PlaySound(m_second, {});
    m_manager.FadeOutAudioSource(source, 0.8f, Mode::Stop);
    RunFor(0.5);
    // The old sound would end at 1.0 seconds and its fade at 0.8. The new one starts at 0.5 on the
    // same source and ends at 1.5, so the check at 1.4 lies past both old deadlines and the one at
    // 1.6 past its own.
    m_manager.PlaySound(m_second, {.RecycleAudioSource = source});
    RunFor(0.9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 1);
    RunFor(0.2);
    EXPECT_FALSE(source->GetObject().IsActive()) << "it got a timer of its own";

    source = m_manager.PlaySound(m_second, {});
    // Freed early, the source goes straight to the looping sound. Had the first sound's timer
    // survived, it would stop the loop after one second, well within the two that follow.
    m_manager.FreeTrack(SoundManagerTracks::Sfx);
    EXPECT_EQ(m_manager.PlaySound(m_second, {.Loop = true}), source);
    RunFor(2);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundManagerTest, FadesRiseAndEndAsAsked)
{
    AudioSource* source = m_manager.PlaySound(m_second, {.Loop = true, .Volume = 0.6f, .Fade = true});
    EXPECT_EQ(source->Volume(), 0);
    RunFor(1.1);
    EXPECT_EQ(source->Volume(), 0.6f);

    for (const Mode mode : {Mode::None, Mode::Pause, Mode::Stop, Mode::Free}) {
        // Takes back the pause that the Pause pass leaves behind, so the fade of the Stop pass
        // starts from a resumed source.
        m_manager.ResumeSound(source);
        m_manager.FadeOutAudioSource(source, 0.2f, mode);
        RunFor(0.3);
        EXPECT_EQ(source->Volume(), 0);
        EXPECT_EQ(source->IsPlaying(), mode == Mode::None);
        EXPECT_EQ(source->IsPaused(), mode == Mode::Pause);
    }

    bool isDone = false;
    // With no source there is nothing to fade, but the callback still runs, before the call
    // returns. Code that waits for the end of a fade is therefore not left hanging.
    m_manager.FadeAudioSource(nullptr, 1, 0, 1, Ease::Linear, {this, [&] { isDone = true; }});
    EXPECT_TRUE(isDone);
}

TEST_F(SoundManagerTest, AfterAVideoOnlyWhatWasPlayingGoesOn)
{
    const auto loop = [&] { return m_manager.PlaySound(m_second, {.Loop = true}); };
    AudioSource *playing = loop(), *stoppedBefore = loop(), *stoppedDuring = loop(), *pausedBefore = loop();
    // A source outside the pool, destroyed below while everything is paused: resuming has to cope
    // with a remembered source that no longer exists.
    AudioSource& doomed = Spawn<AudioSource>();
    m_manager.PlaySound(Sfx::Alarm, &doomed);
    RunFor(0.25);
    m_manager.StopSound(stoppedBefore);
    m_manager.PauseSound(pausedBefore);

    m_manager.PauseAllSounds();
    // By the second call nothing is playing any more. It must not replace what the first call
    // remembered, or nothing would go on afterwards.
    m_manager.PauseAllSounds();
    m_manager.StopSound(stoppedDuring);
    doomed.GetObject().Destroy();
    // Had the loop run on, it would stand at 0.25 + 3.5 = 3.75 seconds, which is 0.75 in a
    // one-second clip. The 0.25 expected below proves that it was halted.
    RunFor(3.5);
    m_manager.PlayAllSounds();
    m_manager.PlayAllSounds();

    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_NEAR(playing->PlaybackTime(), 0.25f, 1e-3f);
    EXPECT_FALSE(stoppedBefore->IsPlaying() || stoppedDuring->IsPlaying() || pausedBefore->IsPlaying());
    m_manager.StopAllSounds();
    EXPECT_FALSE(playing->IsPlaying());
}

TEST_F(SoundManagerTest, OnlyPersistentSoundsOutliveASceneLoad)
{
    // The persistent sound gets a source that has carried an ordinary one.
    m_manager.PlaySound(UI::ClickBtn);
    // Long enough for the click to end and its source to be handed out again.
    RunFor(0.5);
    const AudioSource* persistent = m_manager.PlaySound(m_second, {.Loop = true, .Persistent = true});
    const AudioSource* ordinary = m_manager.PlaySound(m_second, {.Loop = true});
    Scenes::Register("next", {});
    Scenes::Open("next");
    EXPECT_TRUE(persistent->IsPlaying());
    EXPECT_FALSE(ordinary->IsPlaying());

    m_manager.FreeAllSounds();
    EXPECT_FALSE(persistent->IsPlaying());
    EXPECT_EQ(m_manager.FindByID(0), nullptr);
}

TEST_F(SoundManagerTest, ASoloMutesTheOthersUntilItEnds)
{
    const AudioSource* theme = m_manager.PlaySound(Music::WorldTheme1_1);
    // The solo lasts one second, and AutoUnSoloOnEnd lifts the mute from the theme when it ends,
    // without a further call.
    const AudioSource* solo = m_manager.PlaySound(m_second, {.SoloAllTracks = true, .AutoUnSoloOnEnd = true});
    EXPECT_TRUE(theme->m_mute);
    EXPECT_FALSE(solo->m_mute);
    RunFor(1.1);
    EXPECT_FALSE(theme->m_mute);
}

TEST_F(SoundManagerTest, AQueuePacesItsSoundsAndDropsWhatIsLeft)
{
    int started = 0;
    Audio().onSoundStarted.Add(this, [&] { ++started; });
    // The first sound starts at once and the others follow 0.21 seconds apart, at about 0.21,
    // 0.42, 0.63 and 0.84. A sixth would come at 1.05, past the one second given as the last
    // argument, so what is left is dropped and the count stays at 5.
    for (int i = 0; i < 20; ++i)
        m_manager.PlaySfxQueue(UI::Collect, 3, 0.21f, 1);
    EXPECT_EQ(started, 1);
    RunFor(3);
    EXPECT_EQ(started, 5);
}

TEST_F(SoundManagerTest, AnExhaustedPoolStillPlaysAndReportsIt)
{
    // Ten sounds fit into the pool without an error. The eleventh gets an object of its own, named
    // after the clip, and logs the single error.
    m_manager.PoolCanExpand = false;
    for (int i = 0; i < 10; ++i)
        m_manager.PlaySound(m_second, {});
    // That object is destroyed when its sound ends. A Handle then reads as empty, where a raw
    // pointer would dangle in the last check.
    const Handle<AudioSource> extra = m_manager.PlaySound(m_second, {});
    EXPECT_EQ(extra->GetObject().Name(), "Audio_motor");
    EXPECT_TRUE(extra->IsPlaying());
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);
    RunFor(1.1);
    EXPECT_FALSE(extra);
}

}  // namespace
}  // namespace Quillo
