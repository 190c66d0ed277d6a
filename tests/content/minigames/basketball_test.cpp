/*
 * Runs the basketball station in a world with one added tile and checks its goal and reward rules,
 * a single ball's fall, and rounds that end in a verdict or a cancel. Play starts a round and
 * waits until its launch is over; tests about the launch itself call StartMinigame and act before
 * that wait would end. Touches go in as pairs of down and up, and the first pair starts the
 * round's clock. Results are read from the station, the player, the saved record and the panels on
 * screen.
 */
#include "content/worlds/world_test.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_afk.h"
#include "game/characters/player/player_character.h"
#include "game/minigames/basketball/basket_ball.h"
#include "game/minigames/basketball/basketball_character.h"
#include "game/minigames/basketball/basketball_minigame_behaviour.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/ui/main_scene/ad_popup.h"
#include "game/ui/main_scene/minigame_panel.h"

#include <limits>

namespace Quillo {
namespace {

using Station = BasketballMinigameBehaviour;

class BasketballTest : public WorldTest {
protected:
    void SetUp() override { StartIn("tile 1 0\n unlock free\n basketball at 0 0"); }

    static Station& Court() { return *FindInScene<Station>(Search::IncludeInactive); }

    /// Started as the interaction popup starts it, and past its cover and launch.
    Station& Play()
    {
        Station& court = Court();
        court.StartMinigame();
        RunFor(1.5);
        return court;
    }

    // The player's object is switched off for the length of a game, so this tells whether the city
    // has him back.
    static bool PlayerActive() { return GameManager::Player()->GetObject().IsActive(); }
};

TEST_F(BasketballTest, GoalAndRewardGrowWithDifficultyUpToTheirCaps)
{
    constexpr int kMostLevel = std::numeric_limits<int>::max();
    constexpr uint64_t kMostCash = std::numeric_limits<uint64_t>::max();
    // The goal is 5 plus 4 a level, up to 99: level 5 gives 25, and level 24 would give 101 but
    // stops at the cap. The reward adds a tenth of the price a level, up to half: 110 at level 1,
    // 150 from level 5 on. Negative levels count as 0. The extreme rows show that neither sum may
    // wrap round, and that the largest price stays at the largest value.
    const struct {
        int level;
        uint64_t highestTilePrice;
        int goal;
        uint64_t reward;
    } kCases[] = {
        {0, 100, 5, 100},
        {1, 100, 9, 110},
        {5, 100, 25, 150},
        {24, 100, 99, 150},
        {kMostLevel, 100, 99, 150},
        {0, 0, 5, 0},
        {-7, 100, 5, 100},
        {std::numeric_limits<int>::min(), 100, 5, 100},
        {kMostLevel, kMostCash, 99, kMostCash},
    };
    for (const auto& test : kCases) {
        EXPECT_EQ(Station::GoalFor(test.level), test.goal) << test.level;
        EXPECT_EQ(Station::RewardFor(test.level, test.highestTilePrice), test.reward) << test.level;
    }
}

TEST_F(BasketballTest, ABallThatFallsOffTheCourtLandsAndKeepsTheStreak)
{
    Station& court = Court();
    int streakResets = 0;
    // This event is what would end a streak. The ball below must land without raising it.
    BasketBall::onBallGrounded.Add(&court, [&] { ++streakResets; });
    // Beside the tile, over the water.
    BasketBall& ball = court.m_basketBallPrefab.Instantiate(&court.GetTransform());
    ball.GetTransform().SetPosition(court.GetTransform().Position() + Vec3(30, 1, 0));
    // The ball is set up and thrown by hand, with no round under way, so no shooter or clock has a
    // part in the result.
    ball.Init(court.m_groundTrigger.Get(), court.m_hoopUpTrigger.Get(), court.m_hoopDownTrigger.Get());
    ball.Throw({0, 0.2f}, 0.3f);
    RunFor(3);
    EXPECT_TRUE(ball.reachedGround);
    EXPECT_FALSE(ball.ballScored);
    EXPECT_EQ(streakResets, 0);
}

TEST_F(BasketballTest, AThrowUnderWayWhenTheClockRunsOutReleasesNoBallAfterTheVerdict)
{
    Station& court = Play();
    int losses = 0;
    court.onPlayerLose.Add(&court, [&] { ++losses; });
    // This short touch starts the clock. Without it the loop below would wait for a timer that
    // does not run down.
    Do("touch down 1 540 800");
    Do("touch up 1 540 850");
    while (court.CurrentTimer() > 0.3f)
        Frames(1);
    // A good swipe, thrown as the clock runs out.
    Do("touch down 1 540 500");
    Do("touch up 1 540 1320");
    BasketballCharacter& shooter = *court.m_basketBallCharacter;
    // Proves that the throw has begun before time is up; otherwise finding no ball at the end
    // would show nothing.
    EXPECT_EQ(shooter.GetAnimator().StateName(), "Shoot");
    RunFor(0.5);
    ASSERT_EQ(losses, 1);
    // A clip that lets its ball go later than this one, or a release that falls after the verdict.
    shooter.OnThrowBall();
    RunFor(0.5);
    // Inactive objects are searched too, so a ball that is merely hidden also fails.
    EXPECT_EQ(FindInScene<BasketBall>(Search::IncludeInactive), nullptr);
}

TEST_F(BasketballTest, ACancelDuringTheLaunchWithoutFadesGivesTheCityBackWholly)
{
    Station& court = Court();
    court.m_useFade = false;
    court.StartMinigame();
    // Raised before a single frame has run, so the cancel meets a launch that has only just begun.
    Scene::MainScene::UI::MinigamePanel::onCancelMinigame.Raise();
    RunFor(1);
    EXPECT_FALSE(AMinigameBehaviour::isInMinigame);
    EXPECT_TRUE(PlayerActive());
    EXPECT_FALSE(court.m_basketBallCharacter->GetObject().IsActive());
    for (const Handle<Object>& object : court.m_onlyActiveInMinigameGOArray)
        EXPECT_FALSE(object->IsActive()) << object->Name();
    // A cancelled game still counts as one played.
    EXPECT_EQ(Datas().minigameSaves()[Minigame::Type::BasketBall].numGames, 1);
}

TEST_F(BasketballTest, TheGameTakesHimOffTheBikeAtOnceAndHeComesBackRested)
{
    PlayerCharacter& player = *GameManager::Player();
    player.SetRidePrefered(true);
    Frames(1);
    ASSERT_TRUE(player.IsRiding());
    // A high idle time is set beforehand so that a reset can be seen: had the 8 been kept, the
    // check below 1.5 after his return would fail.
    player.m_characterAFK->SetAFKTimer(8);

    // Off already while the screen is still being covered.
    Court().StartMinigame();
    Frames(1);
    EXPECT_FALSE(player.IsRiding());

    RunFor(1.5);
    Scene::MainScene::UI::MinigamePanel::onCancelMinigame.Raise();
    RunFor(1);
    ASSERT_TRUE(PlayerActive());
    EXPECT_LT(player.m_characterAFK->AFKTimer(), 1.5f);
    // Being taken off the bike must not clear his preference for riding, which puts him back on
    // it.
    EXPECT_TRUE(player.IsRiding());
}

TEST_F(BasketballTest, AStationWithoutCamerasKeepsTheOneThatShows)
{
    Station& court = Court();
    court.m_vCamList.clear();
    Play();
    // With no camera of its own the station leaves the city's view in place, yet the round begins
    // all the same, as the absent player shows.
    EXPECT_EQ(CameraManager::CurrentCamera(), CameraManager::CameraType::Game);
    EXPECT_FALSE(PlayerActive());
}

/// The verdict at the end of a game, on a tall phone and on a short one.
class BasketballVerdict : public BasketballTest, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is a launch option with the screen size; the world is the same as in the other
    // tests.
    void SetUp() override { StartIn("tile 1 0\n unlock free\n basketball at 0 0", GetParam()); }
};

TEST_P(BasketballVerdict, TheBannerStandsClearAboveTheOffersCardWhoseRibbonSaysTheResult)
{
    using Scene::MainScene::UI::AdPopup;
    Play();
    // The clock starts at his first touch, and runs out with no basket.
    Do("touch down 1 540 800");
    Do("touch up 1 540 850");
    Do("until 40 screen /texts contains \"ROB HIM?\"");
    const auto* panel = FindInScene<Scene::MainScene::UI::MinigamePanel>();
    const AdPopup* popup = FindInScene<AdPopup>();
    ASSERT_TRUE(panel && popup);
    ASSERT_TRUE(panel->m_loseBanner->IsActive());
    EXPECT_TRUE(popup->m_descRibbon->IsActive());
    EXPECT_FALSE(popup->m_goodNewsRibbon->IsActive());
    // Screen heights grow upwards, so the banner's lower edge is its smallest y, and the card and
    // its ribbon must have their tops below that.
    const float bannerBottom = panel->m_loseBanner->Get<RectTransform>().ScreenRect().min.y;
    for (const Handle<Object>& part : {Handle<Object>(popup->m_card->GetObject()), popup->m_descRibbon})
        EXPECT_LT(part->Get<RectTransform>().ScreenRect().max.y, bannerBottom) << part->Name();
}

// Both sizes are equally wide, but the second has 210 less height for the same banner and card.
INSTANTIATE_TEST_SUITE_P(Sizes, BasketballVerdict, testing::Values("--size 540x1170", "--size 540x960"));

}  // namespace
}  // namespace Quillo
