/*
 * Handles visitors at the warehouse door and moves loot between them and the stock. Entering gives
 * a visitor his own set of growing spends in m_charactersInWarehouse, and one routine, started by
 * the first visitor, serves everybody in that dictionary until the last one leaves. The trigger
 * callbacks change the dictionary while the routine is suspended, so the routine holds copies of
 * the keys across its waits and looks the spends up again after them.
 */
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/character.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/inventory.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/warehouse/warehouse_behaviour.h"

#include <limits>

// The exchange: stock flows out to the player and loot in from workers, one transfer per currency about every tenth
// of a second, each larger than the last.

namespace Quillo {
namespace {

// Shared among the currencies a visitor still has to exchange, not spent on each.
constexpr float kPassTime = 0.1f;      ///< Seconds in which a visitor is served once in every currency.
constexpr float kRampTime = 1;         ///< Seconds of the growing spends' target time.
constexpr float kDoorTime = 0.5f;      ///< Seconds the door takes to open or close.
constexpr float kDoorReach = 7;        ///< Units at which its sound fades out.
constexpr int kWarehouseLootStat = 3;  ///< The general achievement counter of loot collected at warehouses.

Character* CharacterOf(const Collider& collider) { return collider.GetObject().Find<Character>(); }

// Decides the direction of the exchange: the player takes from the stock, and other characters are
// treated as workers who deliver to it.
bool IsThePlayer(const Character& character) { return dynamic_cast<const PlayerCharacter*>(&character) != nullptr; }

// A character without a stack manager falls back to his own transform.
FollowingUtility StackPointOf(const Character& character, Currency::Type currency)
{
    return character.m_stackManager ? character.m_stackManager->GetFollowingUtility(currency)
                                    : FollowingUtility(character.GetTransform());
}

}  // namespace

void WarehouseBehaviour::OnTriggerEnter(Collider& other)
{
    Character* character = CharacterOf(other);
    // A character already inside is ignored, so another collider of his cannot restart his spends
    // at their first step.
    if (!m_doorTransform || !character || m_charactersInWarehouse.Contains(character))
        return;
    if (IsThePlayer(*character))
        ResetPopupTimer();
    // Tested before the visitor is added, because afterwards the dictionary is no longer empty and
    // the door would stay shut.
    if (m_charactersInWarehouse.empty())
        MoveDoor(true);
    m_charactersInWarehouse[character] = MakeSpends(*character);
    // One routine serves the whole dictionary; a second would hand out loot twice as fast.
    if (!m_exchange.IsRunning())
        m_exchange = StartRoutine(ExchangeCR());
}

void WarehouseBehaviour::OnTriggerStay(Collider& other)
{
    Character* character = CharacterOf(other);
    if (!character || !IsThePlayer(*character))
        return;
    // An empty set means that there is nothing left to pass to the player, and only then may the
    // popup come up. While loot still flows, or if he is not registered, its timer starts over.
    const Spends* spends = m_charactersInWarehouse.Find(character);
    if (spends && spends->empty())
        TryShowPopup();
    else
        ResetPopupTimer();
}

void WarehouseBehaviour::OnTriggerExit(Collider& other)
{
    Character* character = CharacterOf(other);
    if (!m_doorTransform || !character || !m_charactersInWarehouse.Contains(character))
        return;
    if (IsThePlayer(*character)) {
        ResetPopupTimer();
        onPopupShouldHide.Raise();
        onPlayerExit.Raise();
    }
    // Removed before the check, so that the last visitor to leave stops the routine and closes the
    // door.
    m_charactersInWarehouse.Remove(character);
    if (m_charactersInWarehouse.empty()) {
        m_exchange.Stop();
        MoveDoor(false);
    }
}

WarehouseBehaviour::Spends WarehouseBehaviour::MakeSpends(Character& character)
{
    const bool isPlayer = IsThePlayer(character);
    Spends spends;
    for (const Currency::Type currency : acceptedCurrencies) {
        // Measured from the side that gives: the stock for the player, his own inventory for a
        // worker, and 0 for a worker without one.
        const uint64_t from = isPlayer                         ? m_inventory->GetCurrency(currency)
                              : character.m_characterInventory ? character.m_characterInventory->GetCurrency(currency)
                                                               : 0;
        // The bound is the largest number there is, because Exchange caps each transfer by what
        // the source still holds.
        spends[currency].Init(from, std::numeric_limits<uint64_t>::max(), kRampTime, Time::Delta());
    }
    return spends;
}

// Needs m_doorTransform; the trigger callbacks check it before they call.
void WarehouseBehaviour::MoveDoor(bool open)
{
    // Visitors may come or go while the door still moves, and two tweens would pull it in
    // different directions.
    m_doorTween.Kill();
    PlaySoundOptions options = PlaySoundOptions::ThreeDimensional(m_doorTransform->Position());
    options.MaxDistance = kDoorReach;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(open ? static_cast<const SoundInfo*>(SoundKeys::Sfx::OpenDoor) : SoundKeys::Sfx::CloseDoor,
                          options);
    // The target counts from the closed height, not from where the door is now, so turning round
    // halfway adds no drift: closed at 1 with an offset of 2, it goes to 3 or back to 1.
    m_doorTween = Tweens::LocalMove(m_doorTransform, Axis::Y, m_doorLocalVal + (open ? m_doorOffset : 0), kDoorTime);
}

Routine WarehouseBehaviour::ExchangeCR()
{
    while (!m_charactersInWarehouse.empty()) {
        // Copied, because visitors may enter or leave during the waits below, which would upset a
        // loop over the dictionary itself.
        std::vector<Handle<Character>> visitors;
        for (const auto& [character, spends] : m_charactersInWarehouse)
            visitors.push_back(character);
        for (const Handle<Character>& visitor : visitors) {
            const Spends* spends = visitor ? m_charactersInWarehouse.Find(visitor) : nullptr;
            if (!spends || spends->empty())
                continue;
            // Three currencies get about 0.033 seconds each; once one has run out, the other two
            // get 0.05.
            const float stepTime = kPassTime / float(spends->size());
            std::vector<Currency::Type> currencies;
            for (const auto& [currency, spend] : *spends)
                currencies.push_back(currency);
            std::vector<Currency::Type> emptied;
            for (const Currency::Type currency : currencies) {
                // Whoever left while this pass waited is served no more.
                Spends* live = visitor ? m_charactersInWarehouse.Find(visitor) : nullptr;
                IncrementalSpend* spend = live ? live->Find(currency) : nullptr;
                if (!spend)
                    break;
                // False means that the source is empty. The currency is removed after this pass
                // and stays out until the visitor leaves and enters again, even if the source
                // fills up meanwhile.
                if (!Exchange(*visitor, currency, *spend)) {
                    emptied.push_back(currency);
                    co_await NextFrame();
                    continue;
                }
                // Waits at least one frame, as the first test compares 0. With frames of 0.02
                // seconds and a share of 0.033 it waits two (0 and 0.02 pass, 0.04 does not), and
                // the spend grows a step in each.
                for (int i = 0; float(i) * Time::Delta() < stepTime; ++i) {
                    if (Spends* still = visitor ? m_charactersInWarehouse.Find(visitor) : nullptr)
                        if (IncrementalSpend* growing = still->Find(currency))
                            growing->AddStep(1);
                    co_await NextFrame();
                }
            }
            if (Spends* live = visitor ? m_charactersInWarehouse.Find(visitor) : nullptr)
                for (const Currency::Type currency : emptied)
                    live->Remove(currency);
        }
        // Keeps the loop from spinning without end inside one frame when the visitors present have
        // nothing left to exchange.
        co_await NextFrame();
    }
}

// Makes one transfer and tells whether the source still holds any of the currency. A visitor
// without an inventory gives false, which takes the currency off his list.
bool WarehouseBehaviour::Exchange(Character& character, Currency::Type currency, IncrementalSpend& spend)
{
    const bool toPlayer = IsThePlayer(character);
    Inventory* visitorInventory = character.m_characterInventory;
    if (!visitorInventory)
        return false;
    Inventory& source = toPlayer ? *m_inventory : *visitorInventory;
    // A spend grown to 40 with 25 left sends 25. A spend still at 0 sends nothing, but the result
    // stays true while the source has stock, so it can go on growing.
    const uint64_t amount = std::min(spend.GetCurrentSpend(), source.GetCurrency(currency));
    if (amount > 0) {
        CurrencyAnimation kind = ApplicationManager::Config().idleArcade.warehouseCurrencyAnimation;
        // Only loot that goes to the player counts for the achievement. For a worker's delivery
        // the animation that involves the UI is swapped for one between world and character.
        if (toPlayer)
            ApplicationManager::Datas().achievementStats().IncrementStat(amount, kWarehouseLootStat);
        else if (kind == CurrencyAnimation::WorldAndUI)
            kind = CurrencyAnimation::WorldAndCharacter;
        // Both ends are built once and swapped by direction below. The sender must be the same
        // inventory as source, or the amount would be capped by the wrong one.
        const FollowingUtility depot(*m_currencyTransform);
        const FollowingUtility visitor(character.GetTransform());
        const CurrencyTransations::CurrencyExchangeParameters parameters{
            .currencySent = {currency, amount},
            .currencyReceived = {currency, amount},
            .originTarget = toPlayer ? depot : visitor,
            .stackOriginTarget = toPlayer ? depot : StackPointOf(character, currency),
            .destinationTarget = toPlayer ? visitor : depot,
            .stackDestinationTarget = toPlayer ? StackPointOf(character, currency) : depot,
            .receiverInventory = toPlayer ? visitorInventory : m_inventory.Get(),
            .senderInventory = toPlayer ? m_inventory.Get() : visitorInventory,
        };
        CurrencyTransations::SendCurrencyOnce(kind, parameters, FeedbackFlags::None,
                                              toPlayer ? FeedbackFlags::All : FeedbackFlags::None);
    }
    return source.GetCurrency(currency) > 0;
}

}  // namespace Quillo
