/*
 * Follows an achievement from its counter to the paid reward, through the saved statistics, a row
 * of the panel and the player's cash. A test sets or raises a counter, gives a row a known list of
 * tiers, claims, then reads back the cash, the best claimed mark and the row's text. That mark
 * moves the row on: its target is the next tier above the mark. The fixture also counts two static
 * events, so that a claim which went through can be told from a press that did nothing.
 */
#include "engine/canvas/label.h"
#include "game/activities/achievements/achievement_display_ui.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/ui/widgets/push_button.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Type = AchievementDisplayUI::AchievementType;
using Reward = AchievementTier::RewardType;

class AchievementRewards : public GameTest {
protected:
    void SetUp() override
    {
        Start();
        // Added after Start(), so the counts leave out anything raised while the game comes up.
        AchievementStats::onRewardClaimable.Add(this, [this] { ++m_claimable; });
        AchievementDisplayUI::onRewardClaim.Add(this, [this] { ++m_claims; });
    }

    static AchievementStats& Stats() { return Datas().achievementStats(); }
    static uint64_t Cash() { return ApplicationManager::GetCurrency(Currency::Type::Soft); }

    /// A row of the achievement panel, which the game makes when the panel first opens.
    AchievementDisplayUI& Row()
    {
        Do("tap AchievementBtn");
        // Whichever row is found will do, because the tests call Setup() on it and replace what it
        // shows.
        AchievementDisplayUI* row = FindInScene<AchievementDisplayUI>();
        Check(row, "no achievement row");
        return *row;
    }

    static std::string ProgressOf(const AchievementDisplayUI& row) { return row.m_progressText->Text(); }
    static bool CanClaim(const AchievementDisplayUI& row) { return row.m_claimBtn->GetObject().IsActiveSelf(); }

    int m_claimable = 0;
    int m_claims = 0;
};

// A tier is a threshold, a reward type and an amount. The last one gives a threshold alone, and
// its other fields keep their defaults.
const Achievements kJobs{.name = "Jobs", .achievementsTier = {{10, Reward::Soft, 5}, {100, Reward::Hard, 50}, {1000}}};

TEST_F(AchievementRewards, EachClaimPaysOneReachedTierAndMovesTheBestToIt)
{
    // 150 has passed the tiers at 10 and 100 but not the one at 1000, so two claims are due and a
    // third is not.
    Stats().achievementStat[AchievementStats::kTasksDone] = 150;
    AchievementDisplayUI& row = Row();
    row.Setup(kJobs, AchievementStats::kTasksDone, Type::General);
    EXPECT_EQ(row.CurrentTarget()->threshold, 10u);
    EXPECT_EQ(ProgressOf(row), "150/10");
    EXPECT_TRUE(CanClaim(row));

    const uint64_t cash = Cash();
    // A claim takes the lowest tier still open, even when a higher one is reached. The best mark
    // becomes that tier's threshold, 10, and not the counter's 150; otherwise the tier at 100
    // would be skipped.
    row.ClaimReward();
    EXPECT_EQ(Cash(), cash + 5);
    EXPECT_EQ(Stats().bestAchievementStat[AchievementStats::kTasksDone], 10u);
    EXPECT_EQ(ProgressOf(row), "150/100");

    // A premium tier is claimed, and pays nothing.
    row.ClaimReward();
    EXPECT_EQ(Cash(), cash + 5);
    EXPECT_EQ(Stats().bestAchievementStat[AchievementStats::kTasksDone], 100u);
    EXPECT_EQ(ProgressOf(row), "150/1000");
    EXPECT_FALSE(CanClaim(row));

    // Nothing is left to claim: a press pays nothing and moves nothing.
    row.ClaimReward();
    EXPECT_EQ(Cash(), cash + 5);
    EXPECT_EQ(Stats().bestAchievementStat[AchievementStats::kTasksDone], 100u);
    EXPECT_EQ(m_claims, 2);

    // Reaching a threshold exactly is enough. With the last tier claimed there is no target, so
    // the text is the counter without a slash.
    Stats().achievementStat[AchievementStats::kTasksDone] = 1000;
    row.ClaimReward();
    EXPECT_FALSE(row.CurrentTarget());
    EXPECT_TRUE(row.m_doneGO->IsActiveSelf());
    EXPECT_EQ(ProgressOf(row), "1000");
}

TEST_F(AchievementRewards, ACounterThatReachesATierReportsItAndAMissingSlotChangesNothing)
{
    AchievementManager& manager = *AchievementManager::Instance();
    // Known tiers replace the ones of this slot, so the first threshold is 10 whatever the assets
    // hold.
    manager.achievementSetInfo.achievements.at(AchievementStats::kUpgradesBought) = kJobs;
    // Copied before the increments. Below, the one slot that is meant to change is set to 10 in
    // the copy, and the whole vector can then be compared at once.
    std::vector<uint64_t> before = Stats().achievementStat;

    // 9 stays one short of the tier at 10; the next increment lands on it exactly and raises the
    // event once.
    Stats().IncrementStat(9, AchievementStats::kUpgradesBought);
    EXPECT_EQ(m_claimable, 0);
    Stats().IncrementStat(1, AchievementStats::kUpgradesBought);
    EXPECT_EQ(m_claimable, 1);
    EXPECT_TRUE(Stats().HasRewardToClaim());

    before[AchievementStats::kUpgradesBought] = 10;
    // One slot below the range, the first one past its end, and one far beyond.
    for (const int slot : {-1, int(before.size()), 1000})
        Stats().IncrementStat(5, slot);
    EXPECT_EQ(Stats().achievementStat, before);
    EXPECT_EQ(m_claimable, 1);

    // The slot holds 10, so a plain addition would wrap round to 9. The counter stops at the
    // largest value instead.
    Stats().IncrementStat(UINT64_MAX, AchievementStats::kUpgradesBought);
    EXPECT_EQ(Stats().achievementStat[AchievementStats::kUpgradesBought], UINT64_MAX);
    Stats().IncrementCurrencySpent(Currency::Type::Soft, UINT64_MAX);
    // Spending stops at the top too: wrapping would leave 6 here.
    Stats().IncrementCurrencySpent(Currency::Type::Soft, 7);
    EXPECT_EQ(Stats().currencySpent.At(Currency::Type::Soft), UINT64_MAX);
}

TEST_F(AchievementRewards, CollectibleClaimsMarkTheLowestNumbersWhateverTheyAre)
{
    // Numbers that do not start at 0 and have gaps; three of five are found.
    CollectibleCollectedSavesStruct found;
    for (const int number : {3, 7, 9, 12, 20})
        found.collectibleCollectedDictionary.Add(number, false);
    // Copied before any number is marked found, so the best set knows the same five numbers with
    // none of them set.
    CollectibleCollectedSavesStruct best = found;
    for (const int number : {7, 12, 20})
        found.collectibleCollectedDictionary[number] = true;
    Stats().collectibleCollected[CollectibleType::MIAMI] = found;
    Stats().bestCollectibleCollected[CollectibleType::MIAMI] = best;

    const Achievements shells{.name = "Shells", .achievementsTier = {{1, Reward::Soft, 1}, {3}, {5}}};
    // The row gets its tiers from Setup(), while HasRewardToClaim() depends on the manager, so
    // both are given the same ones.
    AchievementManager::Instance()->collectibleAchievementDictionary[CollectibleType::MIAMI] = shells.achievementsTier;
    AchievementDisplayUI& row = Row();
    row.Setup(shells, int(CollectibleType::MIAMI), Type::Collectibles);
    EXPECT_EQ(ProgressOf(row), "3/1");

    // Collectible progress is kept as flags, not as a count. Claiming the tier at 1 sets one flag,
    // that of the lowest number, 3, although 3 is not among those found.
    row.ClaimReward();
    const auto& marked = Stats().bestCollectibleCollected.At(CollectibleType::MIAMI).collectibleCollectedDictionary;
    EXPECT_TRUE(marked.At(3));
    EXPECT_EQ(Stats().bestCollectibleCollected.At(CollectibleType::MIAMI).GetCollectibleCount(), 1);
    // The tier at 3 brings the flags from one to three. The tier at 5 needs more than the three
    // found, so the press after this one marks nothing.
    row.ClaimReward();
    EXPECT_EQ(Stats().bestCollectibleCollected.At(CollectibleType::MIAMI).GetCollectibleCount(), 3);
    EXPECT_FALSE(Stats().HasRewardToClaim());
    row.ClaimReward();
    EXPECT_EQ(Stats().bestCollectibleCollected.At(CollectibleType::MIAMI).GetCollectibleCount(), 3);
    EXPECT_EQ(m_claims, 2);

    // A best set that lacks the numbers still comes up to the claimed count, and the claim ends.
    Stats().bestCollectibleCollected[CollectibleType::MIAMI] = {};
    row.Setup(shells, int(CollectibleType::MIAMI), Type::Collectibles);
    row.ClaimReward();
    row.ClaimReward();
    EXPECT_EQ(Stats().bestCollectibleCollected.At(CollectibleType::MIAMI).GetCollectibleCount(), 3);
}

TEST_F(AchievementRewards, AChangedNumberOfGeneralAchievementsStartsTheirCountersAgain)
{
    AchievementStats stats;
    // As many counters as there are general achievements, so the first Initialize() leaves the
    // values alone.
    stats.achievementStat = {4, 5, 6, 7, 8};
    stats.bestAchievementStat = {4, 0, 0, 0, 0};
    // A copy, so that the achievement added below stays out of the running game's assets.
    GameAssets assets = ApplicationManager::Assets();
    stats.Initialize(assets);
    EXPECT_EQ(stats.achievementStat, (std::vector<uint64_t>{4, 5, 6, 7, 8}));
    // The fallback of 9 tells an entry that is missing from one that is there and holds 0.
    EXPECT_EQ(stats.currencyGained.ValueOr(Currency::Type::Tile, 9), 0u);
    EXPECT_TRUE(stats.collectibleCollected.Find(CollectibleType::BROKELYN));

    // With a sixth achievement the five saved counters no longer match, and both vectors become
    // six zeros.
    assets.achievementSetInfo.achievements.emplace_back();
    stats.Initialize(assets);
    EXPECT_EQ(stats.achievementStat, std::vector<uint64_t>(6, 0));
    EXPECT_EQ(stats.bestAchievementStat, std::vector<uint64_t>(6, 0));
}

TEST_F(AchievementRewards, WithoutAManagerNothingIsClaimableAndATypeListedTwiceKeepsItsFirstTiers)
{
    Stats().achievementStat[AchievementStats::kDaysPlayed] = 1000;
    // A reward must be due first, or the false after the manager is gone would prove nothing.
    ASSERT_TRUE(Stats().HasRewardToClaim());
    AchievementManager::Instance()->GetObject().Destroy();
    Frames(1);
    EXPECT_FALSE(Stats().HasRewardToClaim());

    Do("expect-error is the second one for Soft");
    AchievementSetInfo set;
    set.currencyGainedAchievements = {{Currency::Type::Soft, {.name = "First", .achievementsTier = {{1}}}},
                                      {Currency::Type::Soft, {.name = "Second", .achievementsTier = {{2}}}}};
    // The set is assigned after Add(), and the manager has its dictionaries built from it by the
    // end of the next frame.
    Object::Create("Achievements").Add<AchievementManager>().achievementSetInfo = set;
    Frames(1);
    const AchievementManager& manager = *AchievementManager::Instance();
    EXPECT_EQ(manager.currencyGainedAchievementDictionary.At(Currency::Type::Soft).front().threshold, 1u);
    Do("wait 0");
}

}  // namespace
}  // namespace Quillo
