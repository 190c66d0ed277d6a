/*
 * Walks the player in and out of a concert's trigger and follows the volume of its speaker source.
 * Coming back before the fade is over must raise that same source again, not start a second one.
 */
#include "engine/audio/audio_source.h"
#include "game/characters/player/player_trigger.h"
#include "game/presentation/decor/concert_stage.h"
#include "game/presentation/sound/sound_info.h"
#include "game/presentation/sound/sound_keys.h"
#include "sound_fixture.h"

namespace Quillo {
namespace {

using ConcertStages = SoundFixture;

TEST_F(ConcertStages, ComingBackDuringTheFadeSwellsTheSameSourceAgain)
{
    Launch();
    auto& trigger = Spawn<PlayerTrigger>();
    auto& stage = Spawn<MusicConcert>([&](MusicConcert& made) { made.m_playerTrigger = trigger; });
    Frames(1);

    trigger.onTriggerEnter.Raise();
    RunFor(1.2);
    AudioSource* source = stage.m_speakersAudioSource.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());

    trigger.onTriggerExit.Raise();
    RunFor(0.5);
    EXPECT_TRUE(source->IsPlaying());
    trigger.onTriggerEnter.Raise();
    RunFor(1.2);
    EXPECT_EQ(stage.m_speakersAudioSource.Get(), source);
    // The volume settles at the upper end of the sound's own range.
    EXPECT_NEAR(source->Volume(), SoundKeys::Music::SpeakerBass->volume.y, 0.02f);

    trigger.onTriggerExit.Raise();
    RunFor(1.2);
    // A finished fade leaves the source playing silently; it is not stopped.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Volume(), 0, 0.02f);
}

}  // namespace
}  // namespace Quillo
