#include "engine/audio/audio_source.h"
#include "engine/physics/wheel.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"
#include "game/minigames/lowrider/lowrider_minigame_ui.h"
#include "support/game_test.h"

#include <algorithm>
#include <cmath>

namespace Quillo {
namespace {

/// The player at the lowrider's zone on the strip of Las Vagos, its free game on offer.
class LowriderSong : public GameTest {
protected:
    static constexpr std::string_view kOptions =
        R"(--unlock 1 --save {"currentWorldIndex":1,"haveCompleteTutorial":true})"
        " --set idleArcade.useObjectiveSystemAB=false"
        " --set idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis=1000";

    void SetUp() override
    {
        Start(kOptions);
        ToTheZone();
    }

    void ToTheZone()
    {
        Do("tap VehicleBtn");
        Do("walk -27 -2.7");
        Do("until 2 screen /buttons/name=InteractFreeBtn/enabled true");
    }

    /// Starts the game and waits for its song.
    void Play()
    {
        Do("tap InteractFreeBtn");
        Do("until 3 events /sounds contains \"LowriderSong\"");
    }

    void Tap()
    {
        Do("touch down 1 540 1500");
        Do("touch up 1 540 1500");
    }

    /// Hits the chart's second note, which bounces the rear wheels, and its third, which bounces the front ones.
    void HitTheSecondAndThirdNotes()
    {
        Do("until 6 screen /texts contains \"MISS\"");
        Do("wait 0.73333");
        Tap();
        Do("wait 1.21666");
        Tap();
    }

    static LowriderMinigameBehaviour& Station() { return *FindInScene<LowriderMinigameBehaviour>(); }
};

TEST_F(LowriderSong, ASongThatStopsEarlyStillComesToItsVerdict)
{
    Play();
    Do("until 6 screen /texts contains \"MISS\"");
    AudioSource* song = Station().GetAudioSource();
    ASSERT_NE(song, nullptr);
    song->Stop();
    EXPECT_NO_THROW(Do(R"(until 40 events /analytics contains {"name":"minigame_lost"})"));
}

TEST_F(LowriderSong, TheHeldSongGoesBackToThePoolAfterItsFade)
{
    Play();
    Do("wait 1");
    const Handle<AudioSource> song = *Station().GetAudioSource();
    Do(R"(until 45 events /analytics contains {"name":"minigame_end"})");
    Do("wait 1.5");
    EXPECT_FALSE(song->GetObject().IsActiveSelf());
    EXPECT_EQ(Station().GetAudioSource(), nullptr);
}

TEST_F(LowriderSong, ASongWithoutNotesIsLostAtOnce)
{
    Station().m_songData.notes.clear();
    Do("tap InteractFreeBtn");
    Do(R"(until 3 events /analytics contains {"name":"minigame_lost"})");
    EXPECT_EQ(Station().GetAudioSource(), nullptr);
}

TEST_F(LowriderSong, EachHopComesDownWithAKnockOfTheCarOnTheRoad)
{
    Play();
    Do("events");
    HitTheSecondAndThirdNotes();
    Do("wait 1");
    const auto sounds = Do("events")["sounds"].get<std::vector<std::string>>();
    EXPECT_EQ(std::ranges::count(sounds, "LowriderGoodTiming"), 2);
    EXPECT_EQ(std::ranges::count(sounds, "BasketBallBounceGround"), 2);
}

TEST_F(LowriderSong, ASourceLentToAnotherSoundIsNoLongerTheSongs)
{
    Play();
    Do("until 6 screen /texts contains \"MISS\"");
    AudioSource* song = Station().GetAudioSource();
    ASSERT_NE(song, nullptr);
    song->Stop();
    song->Play();
    EXPECT_EQ(Station().GetAudioSource(), nullptr);
    // The cancel's clean-up leaves the other sound alone.
    const float volume = song->Volume();
    Do("tap QuitMinigameBtn");
    Do(R"(until 3 events /analytics contains {"name":"minigame_end"})");
    Do("wait 1.5");
    EXPECT_TRUE(song->IsPlaying());
    EXPECT_EQ(song->Volume(), volume);
}

TEST_F(LowriderSong, ALateHitOnTheLastNoteStillCountsForTheVerdict)
{
    const size_t count = Station().SongData().notes.size();
    // One GOOD reaches the only step, but its gauge is still easing up when the song ends.
    Restart(fmt::format("{} --set idleArcade.lowriderMinigameConfig.gaugeFillStepArray=[{}]", kOptions,
                        0.95f / float(count)));
    ToTheZone();
    LowriderSongData& song = Station().m_songData;
    const float last = song.notes.back().timing;
    // The gauge is looked at every 0.15 s of the song, and once more 0.6 s after it: let the song end just after a
    // look, so that the look after it would come too late for the verdict.
    constexpr float kLook = LowriderMinigameUI::kRewardCheckInterval;
    const float end = kLook * std::ceil((last + song.songEndDelay) / kLook) + 0.025f;
    song.songEndDelay = end - last;
    Play();
    while (Station().SongTime() < last + 0.45f)
        Frames(1);
    Tap();
    EXPECT_EQ(Station().CurrentCombo(), 1);
    EXPECT_NO_THROW(Do(R"(until 3 events /analytics contains {"name":"minigame_won"})"));
}

/// A station with only so many cameras and wheels.
struct Shortfall {
    size_t cameras;
    size_t wheels;
};

class LowriderShortfall : public LowriderSong, public testing::WithParamInterface<Shortfall> {};

TEST_P(LowriderShortfall, TheSongIsStillPlayedWithNoCutOrBounceWhereSomethingIsMissing)
{
    LowriderMinigameBehaviour& station = Station();
    station.m_vCamList.resize(GetParam().cameras);
    station.m_wheelColliderArray.resize(GetParam().wheels);
    Play();
    HitTheSecondAndThirdNotes();
    EXPECT_EQ(station.CurrentCombo(), 2);
    if (GetParam().wheels > 0) {
        const float suspension = station.m_wheelColliderArray.front()->m_suspensionDistance;
        Do("wait 0.05");
        EXPECT_NE(station.m_wheelColliderArray.front()->m_suspensionDistance, suspension);
    }
    // Longer than the widest window between cuts.
    Do("wait 10");
    EXPECT_EQ(station.CurrentCamera(), 0);
    EXPECT_NO_THROW(Do(R"(until 40 events /analytics contains {"name":"minigame_lost"})"));
}

INSTANTIATE_TEST_SUITE_P(Station, LowriderShortfall, testing::Values(Shortfall{1, 2}, Shortfall{0, 0}),
                         [](const auto& info) {
                             return fmt::format("{}Cameras{}Wheels", info.param.cameras, info.param.wheels);
                         });

}  // namespace
}  // namespace Quillo
