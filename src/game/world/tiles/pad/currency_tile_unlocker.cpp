/*
 * Keeps the pad's amounts, its sign and its completion in step. Init() sets the state up, and from
 * then on each new amount or goal raises its event and then either completes the pad or redraws
 * the sign. A Pay pad is complete when its amount falls to 0, a Goal pad when its amount reaches
 * the goal.
 */
#include "game/world/tiles/pad/currency_tile_unlocker.h"

#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/helpers/math_helper.h"
#include "game/world/tiles/pad/unlock_condition_display.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {

void CurrencyTileUnlocker::Init(uint64_t currentAmount, Currency::Type currency, CurrencyUnlockerType type,
                                uint64_t goal)
{
    // The type and the currency come first, because the setters called below branch on the one and
    // count the other.
    m_currencyUnlockerType = type;
    m_currencyTypeToUse = currency;
    m_tilePosition = TilemapUtilities::WorldPosToTilePos(GetTransform().Position());
    const float weight = ApplicationManager::Config().idleArcade.tileUnlockOffset;
    m_cameraTarget = {.targetTransform = GetTransform(), .coef = weight, .playerCoef = 1 - weight};
    m_unlockStatus = UnlockState::Waiting;
    m_totalCurrencyRemainingToUnlock = currentAmount;
    // This call can complete the pad by itself. With a goal of 5, an old amount of 0 and 7 held,
    // the redraw notices the difference, calls SetCurrentAmount(7), and 7 >= 5 completes it.
    if (type == CurrencyUnlockerType::Goal)
        SetTotalCurrencyGoal(goal);
    // A goal that is reached already has completed the pad, which is not to be completed twice.
    if (m_unlockStatus != UnlockState::Unlocked)
        SetCurrentAmount(currentAmount);
}

void CurrencyTileUnlocker::SetCurrentAmount(uint64_t amount)
{
    m_currentAmount = amount;
    onCurrencyRemainingUpdated.Raise(amount);
    const bool isComplete = (m_currencyUnlockerType == CurrencyUnlockerType::Pay && amount == 0) ||
                            (m_currencyUnlockerType == CurrencyUnlockerType::Goal && amount >= m_totalCurrencyGoal);
    isComplete ? Complete() : RefreshUnlockDisplayText();
}

void CurrencyTileUnlocker::SetTotalCurrencyGoal(uint64_t goal)
{
    m_totalCurrencyGoal = goal;
    onCurrencyRemainingUpdated.Raise(goal);
    goal == 0 ? Complete() : RefreshUnlockDisplayText();
}

void CurrencyTileUnlocker::Complete()
{
    // Set before the events, so that their listeners, and Init() after them, find the pad
    // unlocked.
    m_unlockStatus = UnlockState::Unlocked;
    onTileUnlocked.Raise();
    onPlayerTileUnlocked.Raise(m_tilePosition);
}

uint64_t CurrencyTileUnlocker::Held() const { return ApplicationManager::GetCurrency(m_currencyTypeToUse); }

void CurrencyTileUnlocker::RefreshUnlockDisplayText()
{
    if (m_currencyUnlockerType == CurrencyUnlockerType::ComingSoon) {
        m_unlockDisplay->SetDisplay(nullptr, "COMING SOON!");
        return;
    }
    const bool isGoal = m_currencyUnlockerType == CurrencyUnlockerType::Goal;
    // A Goal pad follows what the player holds. SetCurrentAmount() comes back here with the two
    // equal, which ends the recursion, or completes the pad instead.
    if (isGoal && m_currentAmount != Held()) {
        SetCurrentAmount(Held());
        return;
    }
    // The format depends on m_isTriggered, which is why SetTriggered() redraws the sign.
    const auto format = [this](uint64_t value) {
        return Helpers::MathHelper::ConvertToEngineeringNotation(value, m_isTriggered ? 4 : 3, 2);
    };
    const auto* currency = ApplicationManager::Assets().currencyAssetDictionary.Find(m_currencyTypeToUse);
    m_unlockDisplay->SetDisplay(currency ? &currency->sprite : nullptr,
                                format(m_currentAmount) + (isGoal ? " / " + format(m_totalCurrencyGoal) : ""));
}

bool CurrencyTileUnlocker::IsNextToPosition(Int2 position) const
{
    return Contains(TilemapUtilities::kNeighbourSteps, position - m_tilePosition);
}

}  // namespace Quillo
