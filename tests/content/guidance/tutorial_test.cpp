/*
 * Drives the tutorial from saved records: a test launches the game at a chosen chapter and step,
 * raises the event which that chapter waits for, and reads back the saved progress, the guide and
 * the arrow. StartAt writes the record and Complete turns a chapter into its event, so the tests
 * need no real play to move on. The chapter table belongs to the running launch, which is why a
 * launch comes before any read of it. Progress is judged by the chapter index together with the
 * completion flag, since the index alone cannot tell the last chapter from a finished tutorial.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/activities/tutorial/tutorial_character.h"
#include "game/activities/tutorial/tutorial_manager.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/arrows/tile_arrow_indicator.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::ItemUnlockPopup;
using Type = TutorialChapter::Type;

// Two tests also pass this on their last launch, so that a missing manager there comes from the
// completed record and not from this setting.
constexpr std::string_view kTutorialOn = "--set idleArcade.useObjectiveSystemAB=false";

class Tutorial : public GameTest {
protected:
    // The reference is good for the current launch only. Fetch it again after a restart, and copy
    // whatever has to outlive one.
    static const std::vector<TutorialChapter>& Chapters() { return ApplicationManager::Assets().tutorialChapterList; }
    static TutorialManager* Manager() { return FindInScene<TutorialManager>(); }
    static TutorialCharacter& Guide()
    {
        Check(Manager(), "no tutorial");
        return *Manager()->m_tutorialCharacter;
    }

    /// From a record at that step, as the first launch or a relaunch.
    void StartAt(int chapter, int step, std::string_view more = {})
    {
        // The extra text lands just before the record's closing brace, so it must be empty or
        // begin with a comma. Doubled braces are the formatter's escape for single ones: chapter 3
        // and step 1 give {"tutorialChapterIndex":3,"tutorialStepIndex":1}.
        Restart(fmt::format(R"({} --save {{"tutorialChapterIndex":{},"tutorialStepIndex":{}{}}})", kTutorialOn, chapter,
                            step, more));
    }

    /// What the player does to complete the chapter, as its event tells it.
    static void Complete(const TutorialChapter& chapter)
    {
        const Int2 tile = chapter.tileCoords;
        switch (chapter.type) {
        case Type::UnlockTile:
            // Coordinates with no tile on the map raise nothing here, because this event carries
            // the tile itself. The other tile events carry bare coordinates and are raised whether
            // or not a tile is there.
            if (Tile* found = GameManager::CurrentTilemap()->FindTile(tile))
                Tilemap::onTileAppeared.Raise(*found);
            break;
        case Type::Task: TaskBehaviour::onPlayerTaskDone.Raise(tile); break;
        case Type::UpgradeTrade: TradeBehaviour::onPlayerTradeUpgrade.Raise(tile); break;
        case Type::Sell: TradeBehaviour::onPlayerTrade.Raise(tile); break;
        case Type::UpgradeWarehouse: WarehouseBehaviour::onPlayerWorkerUnlock.Raise(tile); break;
        // This event names no tile, so it cannot be aimed at a wrong one; the test of another
        // tile's event has to leave this type out.
        case Type::UnlockTool: ItemUnlockPopup::onItemUnlockPopupClosed.Raise(); break;
        case Type::UpgradeTool: ToolUpgradeBehaviour::onPlayerToolUpgrade.Raise(tile); break;
        }
    }
};

// A restart at any step of any chapter replays that step, and the chapter is finished by its own action only.
TEST_F(Tutorial, EveryChapterResumesAtItsStepAfterARestartAndCanBeFinished)
{
    // The table's length is read below, and that needs a launch first.
    StartAt(0, 0);
    // A guide sent to a street that the fresh record has not opened is put there.
    Do("expect-error BANG");
    const int count = int(Chapters().size());
    for (int index = 0; index < count; ++index) {
        StartAt(index, 0);
        // The last step is the one resumed: a chapter of three steps is launched again at step 2.
        const int step = int(Chapters()[index].tutorialStepArray.size()) - 1;
        SCOPED_TRACE(fmt::format("chapter {}, step {}", index, step));
        // Each launch makes the tables anew.
        StartAt(index, step);
        const TutorialChapter& chapter = Chapters()[index];
        ASSERT_NE(Manager(), nullptr);
        // Addresses are compared, so an equal chapter from an earlier table would not pass.
        EXPECT_EQ(Manager()->CurrentChapter(), &chapter);
        Do("wait 2");
        EXPECT_EQ(Guide().TextToSay(), chapter.tutorialStepArray[step].text);
        EXPECT_EQ(Datas().TutorialChapterIndex(), index);

        // Another tile's event leaves the chapter armed.
        if (chapter.type != Type::UnlockTool) {
            // Working on a copy keeps the loaded chapter as it is for the real completion below. A
            // chapter at (1, 0) is first told of (6, 5).
            TutorialChapter elsewhere = chapter;
            elsewhere.tileCoords += Int2(5, 5);
            Complete(elsewhere);
            EXPECT_EQ(Datas().TutorialChapterIndex(), index);
        }
        Complete(chapter);
        // The index stops at the last chapter. With five chapters, finishing index 3 leaves 4 and
        // finishing index 4 leaves 4 as well; only the flag on the next line separates the two.
        EXPECT_EQ(Datas().TutorialChapterIndex(), std::min(index + 1, count - 1));
        EXPECT_EQ(Datas().haveCompleteTutorial(), index + 1 == count);
    }
}

TEST_F(Tutorial, TheChaptersCoverEveryTypeAndEachHasASpokenStep)
{
    Start();
    std::set<Type> types;
    for (const TutorialChapter& chapter : Chapters()) {
        types.insert(chapter.type);
        ASSERT_FALSE(chapter.tutorialStepArray.empty());
        EXPECT_FALSE(chapter.tutorialStepArray.front().text.empty());
    }
    // The set drops repeats, so this compares distinct types with the named ones. A type that gets
    // a name but no chapter fails here.
    EXPECT_EQ(types.size(), TutorialChapter::kTypeNames.size());
}

TEST_F(Tutorial, TheFinalStepStopsTheChaptersStepAndItsArrowAndPlaysOnce)
{
    StartAt(0, 0);
    const int last = int(Chapters().size()) - 1;
    StartAt(last, 0);
    // The event has to arrive while the chapter's own step is still under way, or there would be
    // nothing for the final step to stop.
    Do("wait 0.5");
    Complete(Chapters()[last]);
    EXPECT_TRUE(Datas().haveCompleteTutorial());
    Do("wait 1");
    // The chapter's step would have moved the step index on; the final one owns the guide now.
    EXPECT_EQ(Datas().TutorialStepIndex(), 0);
    EXPECT_FALSE(Manager()->m_tileArrowIndicator->m_transformTweenAnim->Shown());
    Do("wait 6");
    EXPECT_EQ(Guide().TextToSay(), ApplicationManager::Assets().tutorialEndStep.text);
    EXPECT_EQ(Manager()->m_characterSphereCollider->m_radius, 3);
    EXPECT_FALSE(IndicatorArrowManager::Instance()->isInTutorial);

    // No record is given this time: the launch goes by the progress already saved, and a finished
    // tutorial has no manager in the scene.
    Restart(kTutorialOn);
    EXPECT_EQ(Manager(), nullptr);
}

TEST_F(Tutorial, SavedIndexesOutOfRangeReadAsTheStartOfAChapterOrAsDone)
{
    StartAt(0, -4);
    EXPECT_EQ(Datas().TutorialStepIndex(), 0);
    EXPECT_EQ(Manager()->CurrentChapter(), &Chapters().front());
    const int count = int(Chapters().size());

    // With five chapters this is index 7, which counts as finished rather than being pulled back
    // to the last chapter.
    StartAt(count + 2, 0);
    EXPECT_TRUE(Datas().haveCompleteTutorial());
    Restart(kTutorialOn);
    EXPECT_EQ(Manager(), nullptr);
}

// A tile that the restart restores has appeared before the chapter listens: the chapter completes on the next frame.
TEST_F(Tutorial, AChapterWhoseTileIsAlreadyOpenCompletesOnTheNextFrame)
{
    StartAt(0, 0);
    const auto at = std::ranges::find(Chapters(), Type::UnlockTile, &TutorialChapter::type);
    ASSERT_NE(at, Chapters().end());
    // The index and the tile are taken as values before the next launch, because the iterator
    // points into the table that the launch replaces.
    const int index = int(at - Chapters().begin());
    const Int2 tile = at->tileCoords;
    StartAt(
        index, 0,
        fmt::format(R"(,"tileSaves":[{{"keys":[{{"x":{},"y":{}}}],"values":[{{"unlocked":true}}]}}])", tile.x, tile.y));
    // No event is raised by the test, so the step forward can come only from the restored tile.
    Do("wait 0.1");
    EXPECT_EQ(Datas().TutorialChapterIndex(), index + 1);
}

TEST_F(Tutorial, TheGuideIsHeardFromAfarDuringAStepAndCloseByAfterIt)
{
    StartAt(0, 0);
    Do("wait 0.5");
    EXPECT_EQ(Manager()->m_characterSphereCollider->m_radius, 100);
    EXPECT_TRUE(Guide().m_speechBubble->m_transformTweenAnim->Shown());
    Do("wait 10");
    EXPECT_EQ(Manager()->m_characterSphereCollider->m_radius, 3);
}

// His first step waves at once; the second lowers that flag, walks, and gestures once it has arrived.
TEST_F(Tutorial, TheGuideGesturesAndWalksToHisStepsSpotAndStopsThere)
{
    StartAt(0, 0);
    const TutorialStep first = Chapters()[0].tutorialStepArray[0];
    const TutorialStep second = Chapters()[0].tutorialStepArray[1];
    // The checks below make sense only for steps of this shape. If the chapter's data changes, the
    // test stops here instead of failing later for an unclear reason.
    ASSERT_TRUE(first.shouldAnimate && first.animTiming == AnimationTiming::OnStart && !first.shouldMove);
    ASSERT_TRUE(second.shouldMove && second.shouldAnimate && second.animTiming == AnimationTiming::OnEnd);
    EXPECT_TRUE(Guide().m_bossAnimator->GetBool(first.animTriggerName));
    // Going frame by frame catches the change of step early, while the guide still has ground to
    // cover. A single long wait could miss the walk, and the 600 frames keep the loop from running
    // forever.
    for (int frame = 0; frame < 600 && Datas().TutorialStepIndex() != 1; ++frame)
        Frames(1);
    Do("wait 0.2");
    EXPECT_FALSE(Guide().m_bossAnimator->GetBool(first.animTriggerName));
    EXPECT_FALSE(Guide().m_bossAnimator->GetBool(second.animTriggerName));
    EXPECT_GT(Guide().m_bossAnimator->GetFloat("MovementSpeed"), 0.1f);
    Do("wait 8");
    // Arrival shows in three ways: he stands within 0.05 of the spot, his agent is off, and the
    // gesture held back during the walk has begun.
    EXPECT_LT(Distance(Guide().GetTransform().Position(), second.targetPos), 0.05f);
    EXPECT_FALSE(Guide().m_navMeshAgent->IsEnabled());
    EXPECT_TRUE(Guide().m_bossAnimator->GetBool(second.animTriggerName));
}

}  // namespace
}  // namespace Quillo
