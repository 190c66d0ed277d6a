/*
 * Prices a tile and counts what the player pays for it at the pad. ComputePrice settles the price
 * before CanUnlock compares it with m_paid and before the pad is set up. The pad then reports what
 * remains, and each report is turned into a payment, saved with the tile and announced to the
 * tilemap. The remaining price, the check and the saved record all depend on m_paid, so it has to
 * stay in step with the pad.
 */
#include "game/world/tiles/conditions/price_condition.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

// One linked task counts the same as several. With 1.5 for tasks, 2 for trades and no warehouse,
// the result is 1 * 1.5 * 2 = 3, and a base of 100 becomes 300.
float PriceCoefficient(const Tile& tile)
{
    const ZonePricingCoef& pricing = tile.tilemap->zonesPricing;
    const float forWarehouse = tile.m_linkedWarehouse ? pricing.priceCoefForWarehouse : 1;
    const float forTasks = tile.m_linkedTasks.empty() ? 1 : pricing.priceCoefForTasks;
    const float forTrades = tile.m_linkedTrades.empty() ? 1 : pricing.priceCoefForTrades;
    return forWarehouse * forTasks * forTrades;
}

}  // namespace

uint64_t PriceCondition::CurrentPrice() const { return SaturatingSubtract(price, m_paid); }

bool PriceCondition::CanUnlock()
{
    ComputePrice();
    if (m_isUnpriceable)
        return false;
    // The highest price is noted even while it is still unpaid.
    SavedValue<uint64_t>& highest = ApplicationManager::Datas().highestTilePriceEncountered;
    if (highest() < price)
        highest.Set(price);
    return m_paid >= price;
}

void PriceCondition::ComputePrice()
{
    if (unlockType == PriceConditionType::UseCustomPrice || m_computedPrice)
        return;
    m_isUnpriceable = !LinkTile();
    if (m_isUnpriceable)
        return;
    // m_computedPrice stays false here, so the zone is looked up again on the next call.
    if (linkedTile->ZoneIn(zoneLayer) < 0) {
        price = 0;
        return;
    }

    m_computedPrice = true;
    if (const std::optional<uint64_t> base = BasePrice()) {
        price = SaturatingCast<uint64_t>(PriceCoefficient(*linkedTile) * float(*base));
    } else {
        Log::Error("The zone of {} has no price in layer {}", GetObject().Path(), zoneLayer);
        m_isUnpriceable = true;
    }
}

bool PriceCondition::LinkTile()
{
    if (linkedTile)
        return true;
    linkedTile = GetObject().FindInParents<Tile>();
    const Object* world = linkedTile ? linkedTile->tilemap->GetObject().Parent() : nullptr;
    Log::Error("Linkedtile null for {} of {}", GetObject().Name(), world ? world->Name() : "no world");
    return linkedTile;
}

// An automatic price comes from the tile's own zone entry. Otherwise the zone's index picks it
// from the layer's list, and a missing layer or index gives no price, which makes the condition
// unpriceable.
std::optional<uint64_t> PriceCondition::BasePrice() const
{
    const TileZoneInfos& zone = At(linkedTile->zoneInfos, zoneLayer);
    if (unlockType == PriceConditionType::UseAutomaticPrice)
        return zone.zoneAutoPrice;
    const ZoneLayer* layer = TryAt(linkedTile->tilemap->zoneLayers, zoneLayer);
    const CashedTileZonePrice* listed = layer ? TryAt(layer->zonesPrice, zone.zoneIndex) : nullptr;
    return listed ? std::optional(listed->price) : std::nullopt;
}

void PriceCondition::UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad)
{
    // A remembered pad is shown before the chain is evaluated.
    ComputePrice();
    PadCondition::UpdateCurrencyTileUnlocker(pad);
    if (m_isUnpriceable) {
        // The base call has already stored the pad, so HideDisplay can switch it off again.
        HideDisplay();
        return;
    }
    pad.onCurrencyRemainingUpdated.AddIfAbsent(this, &PriceCondition::OnCurrencyTileUnlockerUpdated);
    pad.onTileUnlocked.AddIfAbsent(this, &PriceCondition::OnCurrencyTileUnlockerUnlocked);
    m_listedIn = linkedTile->tilemap;
    m_listedIn->AddAvailableConditionPrice(*this);
}

void PriceCondition::InitUnlocker(CurrencyTileUnlocker& pad)
{
    // The pad's reports are measured against this, so it must equal the amount the pad starts
    // from.
    m_lastRemaining = CurrentPrice();
    pad.Init(m_lastRemaining, currencyToUse, CurrencyUnlockerType::Pay, 0);
}

void PriceCondition::HideDisplay()
{
    if (Tilemap* tilemap = std::exchange(m_listedIn, {}))
        tilemap->RemoveAvailableConditionPrice(*this);
    PadCondition::HideDisplay();
}

void PriceCondition::OnCurrencyTileUnlockerUpdated(uint64_t remaining)
{
    // The pad reports what is left, not what was paid: going from 100 down to 70 adds 30 to
    // m_paid.
    m_paid += SaturatingSubtract(std::exchange(m_lastRemaining, remaining), remaining);
    linkedTile->Save();
    linkedTile->tilemap->ConditionPriceUpdated();
}

void PriceCondition::OnCurrencyTileUnlockerUnlocked()
{
    // Set in full before the check, since CanUnlock compares m_paid with price.
    m_paid = price;
    CheckTile();
}

UnlockConditionSave& PriceCondition::GetSaveClass()
{
    auto& record = static_cast<PriceConditionSave&>(PadCondition::GetSaveClass());
    record.paid = m_paid;
    record.unlockType = unlockType;
    record.price = price;
    return record;
}

void PriceCondition::LoadFromSaveData(const UnlockConditionSave& saveData, const UnlockConditionSave* oldData)
{
    PadCondition::LoadFromSaveData(saveData, oldData);
    const auto& record = static_cast<const PriceConditionSave&>(saveData);
    unlockType = record.unlockType;
    price = record.price;
    // What was paid under the former record counts towards the new price: 120 paid against a
    // custom price that is now 500 leaves 380.
    m_paid = oldData ? static_cast<const PriceConditionSave*>(oldData)->paid : record.paid;
}

}  // namespace Quillo
