/*
 * Checks the arrows that lead the player to a goal, through IndicatorArrowManager, which creates,
 * finds and destroys them by type and target. Goals are plain objects placed relative to the
 * player, near enough to be on screen or far enough to be off it. The tile indicator is a further
 * user of the manager: setting it up moves it to the objective and asks for an arrow aimed at it,
 * and resetting it gives that arrow up. Checks on what is shown come after a frame or two, since
 * arrows follow their goals as frames run.
 */
#include "content/presentation/guidance_arrows.h"
#include "game/activities/objectives/objective_info.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/ui/arrows/indicator_arrow_3d.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/arrows/tile_arrow_indicator.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "support/game_test.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using ArrowType = IndicatorArrowManager::ArrowType;

// Start here hides the one of GameTest, so the tests below get the open world without naming any
// options.
class GuidanceArrows : public GameTest {
protected:
    static IndicatorArrowManager& Manager() { return *IndicatorArrowManager::Instance(); }
    static Vec3 PlayerAt() { return GameManager::Player()->GetTransform().Position(); }

    /// The whole first world open, with neither the objective chain nor the tutorial, which would keep an arrow of
    /// their own and the markers off.
    void Start()
    {
        GameTest::Start(
            R"(--unlock 0 --set idleArcade.useObjectiveSystemAB=false --save {"haveCompleteTutorial":true})");
    }
};

TEST_F(GuidanceArrows, AnArrowWithoutCarrierRidesWithThePlayerAndTheOldestOfTwoIsFoundFirst)
{
    Start();
    Object& target = Object::Create("Goal");
    target.SetPosition(PlayerAt() + Vec3(0, 0, 60));
    IndicatorArrow3D* first = Manager().CreateArrow(ArrowType::AROUND_PLAYER, &target, false);
    IndicatorArrow3D* second = Manager().CreateArrow(ArrowType::AROUND_PLAYER, &target, false);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Carrier(), &GameManager::Player()->GetTransform());
    EXPECT_EQ(Manager().GetArrow(ArrowType::AROUND_PLAYER, &target), first);

    Manager().DestroyArrowWithTransform(ArrowType::AROUND_PLAYER, &target);
    // Only the older arrow is destroyed, and the search passes over it at once, before a frame has
    // run.
    EXPECT_EQ(Manager().GetArrow(ArrowType::AROUND_PLAYER, &target), second);
    // A handle can be asked after its object has gone, which the plain pointer in first cannot.
    const Handle<IndicatorArrow3D> gone = *first;
    Frames(1);
    EXPECT_FALSE(gone);
    Manager().DestroyAllArrows();
    EXPECT_TRUE(Manager().Current3DIndicatorArrows().empty());
}

TEST_F(GuidanceArrows, OffScreenTheArrowPointsTheWayAndOnScreenAMarkerDropsOverTheGoal)
{
    Start();
    Object& target = Object::Create("Goal");
    target.SetPosition(PlayerAt() + Vec3(30, 0, 30));
    IndicatorArrow3D& arrow = *Manager().CreateArrow(ArrowType::AROUND_PLAYER, &target, false);
    // The last argument makes an arrow that has only the marker, so it shows nothing while the
    // goal is off screen.
    IndicatorArrow3D& onlyMarker = *Manager().CreateArrow(ArrowType::AROUND_PLAYER, &target, true);
    Frames(2);
    EXPECT_TRUE(arrow.Showed());
    EXPECT_FALSE(onlyMarker.Showed());
    // The goal lies equally far along x and z, so the arrow must point along about (0.71, 0,
    // 0.71).
    EXPECT_TRUE(IsNear(arrow.GetTransform().Forward(), Normalized(Vec3(1, 0, 1)), 0.02f));
    EXPECT_TRUE(IsNear(arrow.GetTransform().Position(), PlayerAt(), 0.3f));

    target.SetPosition(PlayerAt() + Vec3(1, 0, 1));
    Frames(2);
    EXPECT_FALSE(arrow.Showed());
    ASSERT_TRUE(arrow.m_arrowInFOV);
    // Without a parent the marker stands still over the goal and does not ride along with the
    // arrow.
    EXPECT_EQ(arrow.m_arrowInFOV->Parent(), nullptr);
    EXPECT_TRUE(IsNear(arrow.m_arrowInFOV->Position(), target.Position()));

    // While the tutorial guides, or for an arrow that only goes round, no marker drops.
    arrow.m_arrowInFOV->SetParent(&arrow.GetTransform());
    arrow.inFOVArrowObjTween->Show(false, true);
    Manager().isInTutorial = true;
    Frames(2);
    // The marker was put back under its arrow by hand above, so another drop would show as a
    // missing parent.
    EXPECT_EQ(arrow.m_arrowInFOV->Parent(), &arrow.GetObject());

    // A goal that is destroyed leaves the arrow idle, and the marker goes with its arrow.
    const Handle<Object> marker = *arrow.m_arrowInFOV;
    target.Destroy();
    Frames(2);
    // The arrow itself outlives its goal and has to be destroyed separately. Its target reads
    // null, not a dead object.
    EXPECT_EQ(arrow.Target(), nullptr);
    Manager().DestroyArrow(arrow);
    Frames(1);
    EXPECT_FALSE(marker);
}

TEST_F(GuidanceArrows, TheTileArrowBouncesOverTheTileWithAnArrowAimedAtItUntilItIsReset)
{
    Start();
    TileArrowIndicator& indicator = Content::TileArrow().Instantiate();
    Frames(1);
    ObjectiveInfo objective;
    objective.objectiveType = ObjectiveInfo::Type::UnlockTile;
    objective.tilePosition = {1, 1};
    // Objective and position must both be filled in before this call, which reads the type to
    // decide what to stand over.
    indicator.SetupArrowIndicatorCoords(objective);
    EXPECT_TRUE(IsNear(indicator.GetTransform().Position(), TilemapUtilities::TilePosToWorldPos({1, 1})));
    EXPECT_NE(Manager().GetArrow(ArrowType::AROUND_PLAYER, &indicator.GetTransform()), nullptr);
    EXPECT_FLOAT_EQ(indicator.m_modelGO->Position().y, TileArrowIndicator::kLowHeight);
    // One bounce time covers the way up only, from the low height to the high one.
    RunFor(TileArrowIndicator::kBounceTime);
    EXPECT_NEAR(indicator.m_modelGO->Position().y, TileArrowIndicator::kHighHeight, 0.01f);

    // An objective at a trader points at the trader of that tile.
    objective.objectiveType = ObjectiveInfo::Type::Sell;
    objective.tilePosition = {0, 0};
    indicator.SetupArrowIndicatorCoords(objective);
    // The trader does not stand at the centre of the tile, so landing exactly there would mean
    // that the tile was used.
    EXPECT_NE(indicator.GetTransform().Position(), TilemapUtilities::TilePosToWorldPos({0, 0}));
    // The second set-up replaces the arrow of the first. Two here would mean that one was left
    // behind.
    EXPECT_EQ(Manager().Current3DIndicatorArrows().size(), 1u);

    indicator.ResetArrowIndicator();
    EXPECT_EQ(Manager().GetArrow(ArrowType::AROUND_PLAYER, &indicator.GetTransform()), nullptr);
}

}  // namespace
}  // namespace Quillo
