#pragma once

#include "game/world/currency/currency.h"
#include "game/world/tiles/conditions/unlock_condition.h"

#include <optional>

namespace Quillo {

class Tilemap;

/// Passes when its price has been paid at the pad, in as many visits as the player likes.
class PriceCondition final : public PadCondition {
public:
    using PriceConditionType = Quillo::PriceConditionType;

    PriceConditionType unlockType = PriceConditionType::UseZonePrice;
    Currency::Type currencyToUse = Currency::Type::Soft;
    uint64_t price = 0;  ///< Authored for a custom price, and else computed.
    int zoneLayer = 0;   ///< The layer whose zone gives the price.

    PriceCondition() : PadCondition(ConditionClass::Price) {}

    /// What is left to pay.
    uint64_t CurrentPrice() const;
    /// The zone's or the tile's base price, raised for what stands on the tile. Outside any zone it is free.
    void ComputePrice();

    bool CanUnlock() override;
    int GetDisplayPriority() const override { return m_isUnpriceable ? kNeverShown : 4; }
    void UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad) override;
    void HideDisplay() override;
    UnlockConditionSave& GetSaveClass() override;
    void LoadFromSaveData(const UnlockConditionSave& saveData, const UnlockConditionSave* oldData) override;

private:
    void InitUnlocker(CurrencyTileUnlocker& pad) override;
    void OnCurrencyTileUnlockerUpdated(uint64_t remaining);
    void OnCurrencyTileUnlockerUnlocked();
    bool LinkTile();
    std::optional<uint64_t> BasePrice() const;

    Handle<Tilemap> m_listedIn;
    uint64_t m_paid = 0;
    uint64_t m_lastRemaining = 0;
    bool m_computedPrice = false;
    bool m_isUnpriceable = false;  ///< Wrongly authored: it never passes.
};

}  // namespace Quillo
