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
    for (char& letter : text)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

/// The lowest numbers first, whichever they are.
void MarkUpTo(CollectibleCollectedSavesStruct& set, uint64_t count)
{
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
    achievement = &shown;
    index = counter;
    type = section;
    GetObject().SetActive(true);
    m_title->SetText(UpperCase(shown.name));
    m_icon->m_sprite = shown.icon.sprite;
    m_outline->SetEnabled(false);

    const Standing standing = ReadStanding();
    const auto next = std::ranges::find_if(shown.achievementsTier,
                                           [&](const AchievementTier& tier) { return tier.threshold > standing.best; });
    currentTarget = next == shown.achievementsTier.end() ? nullptr : &*next;
    ShowTarget(standing.value);
}

void AchievementDisplayUI::ShowTarget(uint64_t value)
{
    const float fill = currentTarget ? float(value) / float(currentTarget->threshold) : 1;
    m_progressFill->m_fill = Clamp01(fill);
    m_progressFill->m_color = m_fillColorArray[fill >= 1];
    m_claimBtn->GetObject().SetActive(currentTarget && value >= currentTarget->threshold);
    m_rewardContainer->SetActive(currentTarget != nullptr);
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
    if (!currentTarget)
        return;
    const auto [value, best] = ReadStanding();
    if (best >= currentTarget->threshold || currentTarget->threshold > value)
        return;

    if (currentTarget->rewardType == AchievementTier::RewardType::Soft)
        ApplicationManager::AddCurrency(Currency::Type::Soft, SaturatingCast<uint64_t>(currentTarget->rewardAmount),
                                        FeedbackFlags::None);
    StoreBest(currentTarget->threshold);
    Setup(*achievement, index, type);
    onRewardClaim.Raise();
}

AchievementDisplayUI::Standing AchievementDisplayUI::ReadStanding() const
{
    AchievementStats& stats = Stats();
    const auto currency = Currency::Type(index);
    switch (type) {
    case AchievementType::General: return {At(stats.achievementStat, index), At(stats.bestAchievementStat, index)};
    case AchievementType::CurrencyGain:
        return {stats.currencyGained.ValueOr(currency), stats.bestCurrencyGained.ValueOr(currency)};
    case AchievementType::CurrencySpend:
        return {stats.currencySpent.ValueOr(currency), stats.bestCurrencySpent.ValueOr(currency)};
    case AchievementType::Collectibles: break;
    }
    return {uint64_t(stats.collectibleCollected[CollectibleType(index)].GetCollectibleCount()),
            uint64_t(stats.bestCollectibleCollected[CollectibleType(index)].GetCollectibleCount())};
}

void AchievementDisplayUI::StoreBest(uint64_t best) const
{
    switch (type) {
    case AchievementType::General: At(Stats().bestAchievementStat, index) = best; break;
    case AchievementType::CurrencyGain: Stats().bestCurrencyGained[Currency::Type(index)] = best; break;
    case AchievementType::CurrencySpend: Stats().bestCurrencySpent[Currency::Type(index)] = best; break;
    case AchievementType::Collectibles: MarkUpTo(Stats().bestCollectibleCollected[CollectibleType(index)], best); break;
    }
}

}  // namespace Quillo
