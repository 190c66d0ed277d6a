/*
 * Changes the player's amounts in the saved dictionary and tells the rest of the game. Each change
 * plays its feedback, writes the new total and then raises the events, so listeners that read the
 * total find it up to date. Adding and removing also feed the achievement statistics, while
 * setting does not.
 */
#include "engine/base/saturate.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {
namespace {

void GiveFeedback(FeedbackFlags flags, const SoundInfo* sound)
{
    if (HasFlag(flags, FeedbackFlags::Sound))
        SoundManager::Instance()->PlaySound(sound);
    if (HasFlag(flags, FeedbackFlags::Haptic))
        HapticPlayer::PlayGlobalHaptic(HapticType::LightImpact);
}

}  // namespace

uint64_t ApplicationManager::GetCurrency(Currency::Type type) { return Datas().currencyDictionary().ValueOr(type); }

void ApplicationManager::AddCurrency(Currency::Type type, uint64_t value, FeedbackFlags flags)
{
    // Adding nothing makes no sound and raises no event.
    if (value == 0)
        return;
    const bool isCash = type == Currency::Type::Soft;
    GiveFeedback(flags, isCash ? SoundKeys::UI::CurrencyGain : SoundKeys::UI::Collect);
    // Doubled before it is stored, so the events and the statistics see the doubled amount too: 30
    // cash counts as 60.
    if (isCash && BuffManager::HasBuffOfType(BuffType::Money))
        value = SaturatingMultiply(value, 2);

    Datas().currencyDictionary()[type] = SaturatingAdd(GetCurrency(type), value);
    onCurrencyAdded.Raise(type, value);
    onCurrencyChange.Raise(type, GetCurrency(type));
    if (type != Currency::Type::Tile)
        Datas().achievementStats().IncrementCurrencyGained(type, value);
}

void ApplicationManager::RemoveCurrency(Currency::Type type, uint64_t value, FeedbackFlags flags)
{
    if (value == 0)
        return;
    GiveFeedback(flags, SoundKeys::UI::Stack4);

    // The total is unsigned and would wrap below zero. With 50 held and 80 asked, 50 goes and 50
    // is counted as spent.
    const uint64_t removed = std::min(value, GetCurrency(type));
    Datas().currencyDictionary()[type] -= removed;
    onCurrencyChange.Raise(type, GetCurrency(type));
    Datas().achievementStats().IncrementCurrencySpent(type, removed);
}

void ApplicationManager::SetCurrency(Currency::Type type, uint64_t value, FeedbackFlags flags)
{
    GiveFeedback(flags, SoundKeys::UI::Collect);
    Datas().currencyDictionary()[type] = value;
    onCurrencyChange.Raise(type, value);
}

void ApplicationManager::RemoveAllLootCurrencys()
{
    // Walks the asset table and not the dictionary that SetCurrency writes to, so an entry added
    // on the way cannot disturb the loop.
    for (const auto& [type, asset] : Assets().currencyAssetDictionary) {
        if (IsLoot(type))
            SetCurrency(type, 0, FeedbackFlags::None);
    }
}

}  // namespace Quillo
