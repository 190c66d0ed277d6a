/*
 * Tests the chain of objectives: how it resumes from a saved record, counts progress, shows its
 * cards and hands out rewards. The fixture starts the game from an index and a progress, and the
 * tests raise events or tap buttons and read the cards and the saved data. Progress that reaches
 * its target brings the reward card about a second later, and the claim moves the index on by one.
 * A restart rebuilds the tables, so what is taken from the chain has to be copied before it or
 * fetched again after it.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/ui/main_scene/objectives/objective_ui_container.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::ObjectiveInfoUI;
using Scene::MainScene::UI::ObjectiveRewardUI;
using Scene::MainScene::UI::ObjectiveUIContainer;
using Type = ObjectiveInfo::Type;

class Objectives : public GameTest {
protected:
    static const std::vector<ObjectiveInfo>& Chain()
    {
        return ApplicationManager::Assets().objectiveScriptable.objectiveList;
    }
    // Gives null once the chain has ended, since no manager is in the scene then.
    static ObjectiveManager* Manager() { return FindInScene<ObjectiveManager>(); }
    static ObjectiveUIContainer& Cards()
    {
        ObjectiveUIContainer* cards = FindInScene<ObjectiveUIContainer>();
        Check(cards, "no objective cards");
        return *cards;
    }
    static bool ShowsObjective() { return Cards().m_questUI->GetObject().IsActiveSelf(); }
    static bool ShowsReward() { return Cards().m_rewardUI->GetObject().IsActiveSelf(); }
    static std::string Description() { return Cards().m_questUI->m_descTexts.front()->Text(); }
    static std::string Gauge() { return Cards().m_questUI->m_gaugeTexts.front()->Text(); }

    /// From a record that holds that much of that objective, as the first launch or a relaunch.
    void StartAt(int index, uint64_t progress = 0)
    {
        // The doubled braces come out of fmt as single ones, so 6 and 1 give
        // {"objectiveIndex":6,"objectiveProgress":1}.
        Restart(fmt::format(R"(--save {{"objectiveIndex":{},"objectiveProgress":{}}})", index, progress));
    }
};

// Each objective of the chain is where a restart resumes, and a restart with its target reached finishes it: the
// reward card comes back a second later, and its claim, or no reward at all, leads to the next one.
TEST_F(Objectives, EveryObjectiveResumesAfterARestartAndCanBeFinished)
{
    StartAt(0);
    const int count = int(Chain().size());
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(fmt::format("objective {}", index));
        StartAt(index);
        ASSERT_NE(Manager(), nullptr);
        EXPECT_EQ(Manager()->ActiveObjective(), &Chain()[index]);
        // The motorbike's is reached at once; its card has shown all the same.
        EXPECT_TRUE(ShowsObjective() || Manager()->IsObjectiveValid());
        EXPECT_EQ(Description(), Chain()[index].GetDesc());
        EXPECT_FALSE(Description().empty());

        // Each launch makes the tables anew.
        StartAt(index, Chain()[index].GetMaxProgress());
        // A copy, because it is still needed after the claim has moved the chain on.
        const std::optional<ObjectiveReward> reward = Chain()[index].reward;
        Do("wait 1.2");
        if (reward) {
            EXPECT_TRUE(ShowsReward());
            Do("tap ClaimObjectiveBtn");
        }
        // A tool brings one more card after the claim, which is closed with its own button.
        if (reward && reward->rewardType == ObjectiveReward::Type::Tool) {
            EXPECT_TRUE(Datas().toolsObtained.Contains(reward->toolTypeRewarded));
            Do("wait 1");
            Do("tap GotItBtn");
        }
        EXPECT_EQ(Datas().objectiveIndex(), index + 1);
    }
}

TEST_F(Objectives, TheChainUsesEveryTypeAndHandsEachToolOutBeforeItsObjective)
{
    Start();
    std::set<Type> types;
    // The fist counts as owned from the start, so the 5 expected below means four tools handed out
    // as rewards.
    std::set<ToolType> handedOut{ToolType::Fist};
    for (const ObjectiveInfo& objective : Chain()) {
        types.insert(objective.objectiveType);
        // Checked before this objective's own reward goes in: a tool given for its own upgrade
        // would come too late.
        if (objective.objectiveType == Type::UpgradeTool)
            EXPECT_TRUE(handedOut.contains(objective.toolTypeToUpgrade)) << NameOf(objective.toolTypeToUpgrade);
        if (objective.reward && objective.reward->rewardType == ObjectiveReward::Type::Tool)
            handedOut.insert(objective.reward->toolTypeRewarded);
    }
    EXPECT_GE(Chain().size(), 40u);
    EXPECT_EQ(types.size(), ObjectiveInfo::kTypeNames.size());
    EXPECT_EQ(handedOut.size(), 5u);
}

TEST_F(Objectives, TwoClaimsMoveTheChainByOneAndAClaimWithoutACardIsIgnored)
{
    StartAt(1);
    ObjectiveManager::onClaimObjectiveReward.Raise();
    EXPECT_EQ(Datas().objectiveIndex(), 1);
    // Reached, but its card is a second away.
    Datas().objectiveProgress.Set(1);
    ObjectiveManager::onClaimObjectiveReward.Raise();
    EXPECT_EQ(Datas().objectiveIndex(), 1);
    Do("wait 1.1");
    ASSERT_TRUE(ShowsReward());
    const uint64_t cash = ApplicationManager::GetCurrency(Currency::Type::Soft);
    // The first claim uses up the card, so the second is a claim without one: index 2 and one
    // reward, not index 3 and two.
    ObjectiveManager::onClaimObjectiveReward.Raise();
    ObjectiveManager::onClaimObjectiveReward.Raise();
    EXPECT_EQ(Datas().objectiveIndex(), 2);
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), cash + Chain()[1].reward->currencyAmountRewarded);
    EXPECT_TRUE(ShowsObjective());
}

TEST_F(Objectives, AnIndexBelowTheChainReadsAsItsStartAndOnePastItEndsTheChain)
{
    StartAt(-3);
    const int count = int(Chain().size());
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->ActiveObjective(), &Chain().front());

    // The count is one past the last index, so there is no objective to run and neither card may
    // show.
    StartAt(count);
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_FALSE(ShowsObjective());
    EXPECT_FALSE(ShowsReward());
}

TEST_F(Objectives, ATargetOfNothingShowsAFullGauge)
{
    StartAt(0);
    // The amount to collect is left at zero, so the share done would be 0 divided by 0. The card
    // has to read that as full.
    ObjectiveInfo nothing{.objectiveType = Type::CollectCurrency, .currencyTypeToCollect = Currency::Type::Can};
    ObjectiveInfoUI& card = *Cards().m_questUI;
    card.Init(nothing);
    Do("wait 0.4");
    EXPECT_EQ(card.m_gaugeFill->m_fill, 1);
    EXPECT_EQ(Gauge(), "0/0");
    // Gives the card an objective of the chain again before the local one goes out of scope.
    card.Init(Chain()[0]);
}

TEST_F(Objectives, AToolRewardShowsItsToolAndNoAmount)
{
    ObjectiveRewardUI* card = nullptr;
    // Objective 6 starts with its target already reached, so the reward card comes up without
    // play.
    StartAt(6, 1);
    Do("wait 1.2");
    card = Cards().m_rewardUI.Get();
    ASSERT_TRUE(ShowsReward());
    const auto& crowbar = ApplicationManager::Assets().toolAssetDictionary.At(ToolType::Crowbar);
    EXPECT_EQ(card->m_icon->m_sprite.texture, crowbar.sprite.texture);
    EXPECT_EQ(card->m_rewardTextList.front()->Text(), "");
}

TEST_F(Objectives, AWarehouseCollectionCountsOnlyAtItsTileAndOnlyItsLoot)
{
    StartAt(0);
    // Found by its type, so the test holds wherever the objective stands in the chain.
    const auto at = std::ranges::find(Chain(), Type::CollectWarehouse, &ObjectiveInfo::objectiveType);
    ASSERT_NE(at, Chain().end());
    const int index = int(at - Chain().begin());
    const ObjectiveInfo objective = *at;  // The launch makes the tables anew.
    StartAt(index);
    Datas().playerTilePosition.Set({0, 0});
    ApplicationManager::onCurrencyAdded.Raise(objective.warehouseCurrencyTypeToCollect, 4);
    EXPECT_EQ(Datas().objectiveProgress(), 0u);
    Datas().playerTilePosition.Set(objective.tilePosition);
    ApplicationManager::onCurrencyAdded.Raise(Currency::Type::Soft, 4);
    ApplicationManager::onCurrencyAdded.Raise(objective.warehouseCurrencyTypeToCollect, 4);
    // 4, not 8 or 12: the loot added at the other tile and the cash added at the right one leave
    // the count alone.
    EXPECT_EQ(Datas().objectiveProgress(), 4u);
}

TEST_F(Objectives, AGangWhoseCityIsClaimedIsBeatenAlready)
{
    StartAt(0);
    const auto at = std::ranges::find_if(Chain(), [](const ObjectiveInfo& objective) {
        return objective.objectiveType == Type::HitPeople && objective.peopleToHitGangIndex == 0;
    });
    ASSERT_NE(at, Chain().end());
    const int index = int(at - Chain().begin());
    const uint64_t target = at->peopleAmountToHit;  // The launch makes the tables anew.
    StartAt(index);
    EXPECT_EQ(Datas().objectiveProgress(), 0u);
    Datas().ChangeCityGangIndex(0, 0, GangIndexes::kPlayersGang);
    ASSERT_TRUE(Datas().IsCityClaimed(0, 0));
    // Set up again, as at the next launch.
    Datas().objectiveIndex.Set(index);
    // The index was set to the value it already had, yet the objective is looked at afresh, finds
    // the city claimed and goes from 0 to its target.
    EXPECT_EQ(Datas().objectiveProgress(), target);
}

}  // namespace
}  // namespace Quillo
