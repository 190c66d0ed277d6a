#include "engine/audio/audio_source.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

/// A lowrider game started on the strip of Las Vagos, its song under way.
class LowriderSong : public GameTest {
protected:
    void SetUp() override
    {
        Start(R"(--unlock 1 --save {"currentWorldIndex":1,"haveCompleteTutorial":true})"
              " --set idleArcade.useObjectiveSystemAB=false"
              " --set idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis=1000");
        Do("tap VehicleBtn");
        Do("walk -27 -2.7");
        Do("until 2 screen /buttons/name=InteractFreeBtn/enabled true");
        Do("tap InteractFreeBtn");
        Do("until 3 events /sounds contains \"LowriderSong\"");
    }

    static LowriderMinigameBehaviour& Station() { return *FindInScene<LowriderMinigameBehaviour>(); }
};

TEST_F(LowriderSong, ASongThatStopsEarlyStillComesToItsVerdict)
{
    Do("until 6 screen /texts contains \"MISS\"");
    AudioSource* song = Station().GetAudioSource();
    ASSERT_NE(song, nullptr);
    song->Stop();
    EXPECT_NO_THROW(Do(R"(until 40 events /analytics contains {"name":"minigame_lost"})"));
}

TEST_F(LowriderSong, TheHeldSongGoesBackToThePoolAfterItsFade)
{
    Do("wait 1");
    const Handle<AudioSource> song = *Station().GetAudioSource();
    Do(R"(until 45 events /analytics contains {"name":"minigame_end"})");
    Do("wait 1.5");
    EXPECT_FALSE(song->GetObject().IsActiveSelf());
    EXPECT_EQ(Station().GetAudioSource(), nullptr);
}

}  // namespace
}  // namespace Quillo
