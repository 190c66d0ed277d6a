/*
 * Starts the game with world 0 unlocked and drives single interaction points through their own
 * methods, without walking the player to them. Find picks a point out of the scene by a predicate,
 * and the tests then read its state, the saved statistics or the name of its event. Some tests
 * change the loaded objective list or a point's fields in place to reach cases that the content
 * does not offer.
 */
#include "engine/animation/animator.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/activities/interactions/collectible_interact_behavior.h"
#include "game/activities/interactions/collection_interact_behaviour.h"
#include "game/activities/interactions/world_interact_behaviour.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

class InteractionPoints : public GameTest {
protected:
    // Returns the first match and throws when there is none, so callers can use the reference
    // without a null check.
    template <class T, class Match>
    static T& Find(Match match)
    {
        for (T* point : FindAllInScene<T>()) {
            if (match(*point))
                return *point;
        }
        throw std::runtime_error("no such point in the world");
    }

    static CollectibleInteractBehavior& SprayCan(int index)
    {
        return Find<CollectibleInteractBehavior>([=](const CollectibleInteractBehavior& point) {
            return point.m_collectible.collectibleType == CollectibleType::BROKELYN &&
                   point.m_collectible.index == index;
        });
    }

    // Three answers: null when the number was never registered, false when it is registered but
    // not taken, true once taken.
    static const bool* Marked(const CollectibleSaves& saves, int index)
    {
        const CollectibleCollectedSavesStruct* set = saves.Find(CollectibleType::BROKELYN);
        return set ? set->collectibleCollectedDictionary.Find(index) : nullptr;
    }
};

TEST_F(InteractionPoints, ACollectibleRegistersItsNumberAndOnceTakenStaysHiddenForGood)
{
    Start("--unlock 0");
    const AchievementStats& stats = Datas().achievementStats();
    for (const CollectibleSaves* saves : {&stats.collectibleCollected, &stats.bestCollectibleCollected}) {
        ASSERT_NE(Marked(*saves, 1), nullptr);
        EXPECT_FALSE(*Marked(*saves, 1));
    }
    std::vector<int> taken;
    CollectibleInteractEvent::onCollectibleInteract.Add(
        this, [&](const HiddenCollectible& item) { taken.push_back(item.index); });
    CollectibleInteractBehavior& can = SprayCan(1);
    ASSERT_TRUE(can.IsShown());
    can.InteractEvent()->InteractBehaviour();
    EXPECT_EQ(taken, std::vector{1});
    EXPECT_FALSE(can.IsShown());
    EXPECT_TRUE(*Marked(stats.collectibleCollected, 1));
    // Taking the item marks the current set alone; the best set keeps its entry at false.
    EXPECT_FALSE(*Marked(stats.bestCollectibleCollected, 1));

    Do("relaunch");
    Do("start");
    // Looked up anew, since the relaunch builds the scene again and `can` belongs to the old one.
    EXPECT_FALSE(SprayCan(1).IsShown());
    EXPECT_TRUE(SprayCan(2).IsShown());
}

TEST_F(InteractionPoints, AStoreIsNamedAfterItsTile)
{
    Start("--unlock 0");
    auto& store = Find<CollectionInteractBehaviour>([](const auto&) { return true; });
    // The suffix is the store's tile, so moving the first store found in the map changes the
    // expected name.
    EXPECT_EQ(store.InteractEvent()->GetInteractBtnEventName(), "Normal_CollectionInteractEvent_(3, 8)");
}

TEST_F(InteractionPoints, OnlyAFlightOnwardWaitsForTheLastObjectiveOfTheChain)
{
    Start("--unlock 0 --set idleArcade.useObjectiveSystemAB=true");
    auto& helicopter = Find<WorldInteractBehaviour>([](const auto&) { return true; });
    ASSERT_TRUE(Config().idleArcade.useObjectiveSystem);
    EXPECT_EQ(helicopter.InteractEvent()->GetInteractBtnEventName(), "WorldSwap_InteractEvent_1");
    EXPECT_TRUE(helicopter.IsRefused());

    std::vector<ObjectiveInfo>& objectives = ApplicationManager::Assets().objectiveScriptable.objectiveList;
    // Standing at the last objective is enough, it need not be met: with five objectives, index 4
    // lifts the refusal. The max keeps an empty list at 0.
    Datas().objectiveIndex.Set(std::max(0, int(objectives.size()) - 1));
    EXPECT_FALSE(helicopter.IsRefused());
    // An empty chain has nothing left to reach.
    Datas().objectiveIndex.Set(0);
    objectives.clear();
    EXPECT_FALSE(helicopter.IsRefused());

    // Index 0 of three objectives is short of the last, which would hold back a flight to world 1,
    // but a flight to world 0 is not onward and goes ahead.
    helicopter.m_targetWorldIndex = 0;
    objectives.resize(3);
    EXPECT_FALSE(helicopter.IsRefused());
}

TEST_F(InteractionPoints, TheHelicopterLiftsOffWhileTheCoverStillLeavesItInSight)
{
    Start("--unlock 0 --set idleArcade.useObjectiveSystemAB=false");
    auto& helicopter = Find<WorldInteractBehaviour>([](const auto&) { return true; });
    const Object* airframe = helicopter.m_helicopterAnimator->GetObject().FindDescendant("Airframe");
    ASSERT_NE(airframe, nullptr);
    const float grounded = airframe->Position().y;
    helicopter.SwapWorld();
    // A fifth of a second: the cover, of half a second, has only begun to close on the middle of the screen.
    Frames(12);
    EXPECT_GT(airframe->Position().y, grounded + 1);
    EXPECT_EQ(helicopter.m_helicopterAnimator->StateName(), "LiftOff");
}

}  // namespace
}  // namespace Quillo
