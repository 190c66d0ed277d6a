/*
 * Draws one achievement row and pays its tiers one at a time. Setup copies the achievement, reads
 * the saved counter and the highest claimed threshold, and picks the next tier, which ShowTarget
 * then draws. ClaimReward reads the record afresh, pays, stores the claimed threshold and runs
 * Setup again, so that the row moves on. The section and the index together choose which counter
 * is read and written.
 */
#include "game/activities/achievements/achievement_display_ui.h"

#include "engine/base/saturate.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/helpers/math_helper.h"
#include "game/core/save/game_datas.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo {
namespace {

using Helpers::MathHelper::ConvertToEngineeringNotation;

AchievementStats& Stats() { return ApplicationManager::Datas().achievementStats(); }

std::string UpperCase(std::string text)
{
    // The cast keeps bytes above 127 from reaching toupper as negative numbers, for which its
    // behaviour is undefined.
    for (char& letter : text)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

/// The lowest numbers first, whichever they are.
void MarkUpTo(CollectibleCollectedSavesStruct& set, uint64_t count)
{
    // Each round sets one number. With 2 and 5 registered and a count of 3, the rounds mark 2,
    // then 5, then 2 again to no effect, and lastly add 3.
    for (int number = 0; std::cmp_less(set.GetCollectibleCount(), count); ++number) {
        std::optional<int> lowest;
        for (const auto& [key, isMarked] : set.collectibleCollectedDictionary) {
            if (!isMarked && (!lowest || key < *lowest))
                lowest = key;
        }
        // A set with too few numbers gains some, or its tier could be claimed without end.
        set.collectibleCollectedDictionary[lowest.value_or(number)] = true;
    }
}

}  // namespace

void AchievementDisplayUI::OnStart() { m_claimBtn->onClick.Add(this, &AchievementDisplayUI::ClaimReward); }

void AchievementDisplayUI::SetBackDarkColor(bool isDarkColor) { m_backImg->SetEnabled(isDarkColor); }

void AchievementDisplayUI::Setup(const Achievements& shown, int counter, AchievementType section)
{
    // ClaimReward passes the row's own copy, which needs no copying onto itself.
    if (&shown != &achievement)
        achievement = shown;
    index = counter;
    type = section;
    GetObject().SetActive(true);
    m_title->SetText(UpperCase(achievement.name));
    m_icon->m_sprite = achievement.icon.sprite;
    m_outline->SetEnabled(false);

    const Standing standing = ReadStanding();
    // The tiers rise, so the first one above the best is the lowest unclaimed: of 10, 50 and 100
    // with a best of 10, it is 50.
    const auto next = std::ranges::find_if(achievement.achievementsTier,
                                           [&](const AchievementTier& tier) { return tier.threshold > standing.best; });
    currentTarget = next == achievement.achievementsTier.end() ? std::nullopt : std::optional(*next);
    ShowTarget(standing.value);
}

void AchievementDisplayUI::ShowTarget(uint64_t value)
{
    // The threshold lies above the best and so is never 0. A value of 75 for a threshold of 50
    // gives 1.5, which takes the full colour and is clamped to 1 for the bar.
    const float fill = currentTarget ? float(value) / float(currentTarget->threshold) : 1;
    m_progressFill->m_fill = Clamp01(fill);
    m_progressFill->m_color = m_fillColorArray[fill >= 1];
    // Compares whole numbers, as a float holds every count exactly only up to 2^24.
    m_claimBtn->GetObject().SetActive(currentTarget && value >= currentTarget->threshold);
    m_rewardContainer->SetActive(currentTarget.has_value());
    m_doneGO->SetActive(!currentTarget);

    const std::string progress = ConvertToEngineeringNotation(value, 4, 2);
    if (!currentTarget) {
        m_progressText->SetText(progress);
        return;
    }
    m_progressText->SetText(progress + "/" + ConvertToEngineeringNotation(currentTarget->threshold, 4, 2));

    const std::string reward =
        "+" + ConvertToEngineeringNotation(SaturatingCast<uint64_t>(currentTarget->rewardAmount), 3, 2);
    m_claimBtn->SetText(reward);
    m_rewardTMP->SetText(reward);
    if (currentTarget->rewardType == AchievementTier::RewardType::Soft)
        m_rewardIcon->m_sprite = ApplicationManager::Assets().currencyAssetDictionary.At(Currency::Type::Soft).sprite;
}

void AchievementDisplayUI::ClaimReward()
{
    // The row may show an old standing: what counts is the record's now.
    const auto [value, best] = ReadStanding();
    // One tier per claim: with thresholds 10, 50 and 100, a best of 10 and a value of 120, this
    // finds the tier at 50 and leaves 100 for the next claim.
    const auto claimed = std::ranges::find_if(achievement.achievementsTier, [&](const AchievementTier& tier) {
        return best < tier.threshold && tier.threshold <= value;
    });
    if (claimed == achievement.achievementsTier.end())
        return;

    if (claimed->rewardType == AchievementTier::RewardType::Soft)
        ApplicationManager::AddCurrency(Currency::Type::Soft, SaturatingCast<uint64_t>(claimed->rewardAmount),
                                        FeedbackFlags::None);
    // Stores the threshold and not the value, which could skip tiers that are still unpaid. Setup
    // reads it back, so this has to come first.
    StoreBest(claimed->threshold);
    Setup(achievement, index, type);
    onRewardClaim.Raise();
}

AchievementDisplayUI::Standing AchievementDisplayUI::ReadStanding() const
{
    // What the record lacks reads as 0.
    const AchievementStats& stats = Stats();
    const auto currency = Currency::Type(index);
    const auto valueAt = [this](const std::vector<uint64_t>& counters) {
        const uint64_t* counter = TryAt(counters, index);
        return counter ? *counter : 0;
    };
    const auto countOf = [this](const CollectibleSaves& sets) -> uint64_t {
        const CollectibleCollectedSavesStruct* set = sets.Find(CollectibleType(index));
        return set ? uint64_t(set->GetCollectibleCount()) : 0;
    };
    switch (type) {
    case AchievementType::General: return {valueAt(stats.achievementStat), valueAt(stats.bestAchievementStat)};
    case AchievementType::CurrencyGain:
        return {stats.currencyGained.ValueOr(currency), stats.bestCurrencyGained.ValueOr(currency)};
    case AchievementType::CurrencySpend:
        return {stats.currencySpent.ValueOr(currency), stats.bestCurrencySpent.ValueOr(currency)};
    // Leaves the switch for the return below, so that every path returns a standing.
    case AchievementType::Collectibles: break;
    }
    return {countOf(stats.collectibleCollected), countOf(stats.bestCollectibleCollected)};
}

void AchievementDisplayUI::StoreBest(uint64_t best) const
{
    switch (type) {
    case AchievementType::General:
        if (uint64_t* slot = TryAt(Stats().bestAchievementStat, index))
            *slot = best;
        break;
    case AchievementType::CurrencyGain: Stats().bestCurrencyGained[Currency::Type(index)] = best; break;
    case AchievementType::CurrencySpend: Stats().bestCurrencySpent[Currency::Type(index)] = best; break;
    // The best of a set is how many numbers it has marked, so a best of 3 is stored as three
    // marks.
    case AchievementType::Collectibles: MarkUpTo(Stats().bestCollectibleCollected[CollectibleType(index)], best); break;
    }
}

}  // namespace Quillo
