/*
 * Forwards each currency call to ApplicationManager and keeps no amount of its own, so there is no
 * second total here to hold in step.
 */
#include "game/characters/player/player_inventory.h"

#include "game/core/app/application_manager.h"

namespace Quillo {

void PlayerInventory::OnCreate()
{
    // Relays the manager's event instead of raising one in the setters, so a change made elsewhere
    // reaches this inventory's listeners too.
    ApplicationManager::onCurrencyChange.Add(
        this, [this](Currency::Type type, uint64_t total) { onCurrencyChange.Raise(type, total); });
}

void PlayerInventory::SetCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags)
{
    ApplicationManager::SetCurrency(type, value, feedbackFlags);
}

void PlayerInventory::AddCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags)
{
    ApplicationManager::AddCurrency(type, value, feedbackFlags);
}

void PlayerInventory::RemoveCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags)
{
    ApplicationManager::RemoveCurrency(type, value, feedbackFlags);
}

uint64_t PlayerInventory::GetCurrency(Currency::Type type) { return ApplicationManager::GetCurrency(type); }

}  // namespace Quillo
