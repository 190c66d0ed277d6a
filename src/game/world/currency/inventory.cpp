/*
 * Keeps the amounts by currency in a dictionary that can be shared with a save. Setting, adding
 * and removing play their feedback first and then go through Store, which writes the amount, cuts
 * it to the limit and tells the listeners. OnStart copies the configured limits into
 * currenciesLimit, and a currency that is not in there is never cut. Loading only swaps the
 * dictionary: it applies no limit and raises no event.
 */
#include "game/world/currency/inventory.h"

#include "engine/base/saturate.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {
namespace {

void PlayFeedback(FeedbackFlags flags, const SoundInfo* sound)
{
    if (HasFlag(flags, FeedbackFlags::Sound))
        SoundManager::Instance()->PlaySound(sound);
    if (HasFlag(flags, FeedbackFlags::Haptic))
        HapticPlayer::PlayGlobalHaptic(HapticType::LightImpact);
}

}  // namespace

void Inventory::OnStart()
{
    if (m_limit == LimitType::CustomLimitPerCurrency) {
        for (const Currency& limit : m_currenciesLimit)
            SetLimit(limit.type, limit.amount);
    } else if (m_limit == LimitType::GlobalLimitPerCurrency) {
        for (const GameAssets::CurrencyAsset& asset : ApplicationManager::Assets().currencyAssetList)
            SetLimit(asset.type, m_globalLimit);
    }
}

void Inventory::SetCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags)
{
    PlayFeedback(feedbackFlags, SoundKeys::UI::Collect);
    Store(type, value);
}

void Inventory::AddCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags)
{
    PlayFeedback(feedbackFlags, SoundKeys::UI::Collect);
    if (m_inventory->Contains(type)) {
        // Near the top of uint64_t the sum stays at the maximum instead of wrapping round to a
        // small amount.
        Store(type, SaturatingAdd(m_inventory->At(type), value));
    } else {
        // The first amount goes through the virtual SetCurrency, so an override sees it. It passes
        // no flags because the feedback has already played.
        SetCurrency(type, value, FeedbackFlags::None);
        Store(type, m_inventory->ValueOr(type));
    }
}

void Inventory::RemoveCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags)
{
    PlayFeedback(feedbackFlags, SoundKeys::UI::Stack4);
    // Taking 5 from 3 leaves 0. A currency without an entry counts as 0 and gets one.
    Store(type, SaturatingSubtract(m_inventory->ValueOr(type), value));
}

uint64_t Inventory::GetCurrency(Currency::Type type) { return (*m_inventory)[type]; }

void Inventory::Store(Currency::Type type, uint64_t amount)
{
    (*m_inventory)[type] = amount;
    FixLimit(type);
    // Reads the amount back because FixLimit may have lowered it. Storing 12 under a limit of 10
    // raises the event twice, both times with 10.
    onCurrencyChange.Raise(type, m_inventory->ValueOr(type));
}

bool Inventory::FixLimit(Currency::Type currencyTypeToSet)
{
    const uint64_t* limit = currenciesLimit.Find(currencyTypeToSet);
    if (m_limit != LimitType::NoLimit && limit && m_inventory->ValueOr(currencyTypeToSet) > *limit) {
        (*m_inventory)[currencyTypeToSet] = *limit;
        onCurrencyChange.Raise(currencyTypeToSet, *limit);
    }
    return false;
}

bool Inventory::HasReachLimit(Currency::Type currency)
{
    const uint64_t* limit = currenciesLimit.Find(currency);
    return m_limit != LimitType::NoLimit && limit && GetCurrency(currency) >= *limit;
}

bool Inventory::IsEmpty(bool atLeastOne) { return HoldsForLimited(atLeastOne, &Inventory::IsEmpty); }

bool Inventory::HasReachLimit(bool atLeastOne) { return HoldsForLimited(atLeastOne, &Inventory::HasReachLimit); }

// Asks the question of each currency in currenciesLimit. If that is empty, "at least one" gives
// false and "all" gives true.
bool Inventory::HoldsForLimited(bool atLeastOne, bool (Inventory::*question)(Currency::Type))
{
    if (m_limit == LimitType::NoLimit)
        return false;
    const auto holds = [&](const auto& limit) { return (this->*question)(limit.first); };
    return atLeastOne ? std::ranges::any_of(currenciesLimit, holds) : std::ranges::all_of(currenciesLimit, holds);
}

void Inventory::LoadInventory(std::shared_ptr<CurrenciesSaves> loadedInventory)
{
    if (loadedInventory)
        m_inventory = std::move(loadedInventory);
}

}  // namespace Quillo
