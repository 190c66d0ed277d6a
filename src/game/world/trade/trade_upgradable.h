/*
 * Declares the popup line that raises one loot's sell price, and the picture that shows it. The
 * line carries just its loot type, by which progress, tuning and assets are looked up on each
 * call, so it can be destroyed and rebuilt without losing progress.
 */
#pragma once

#include "engine/base/event.h"
#include "game/world/currency/currency.h"
#include "game/world/upgrades/upgradable.h"
#include "game/world/upgrades/upgradable_display.h"

namespace Quillo {

/// The price that one kind of loot sells for, at every trader.
class TradeUpgradable final : public IUpgradable {
public:
    explicit TradeUpgradable(Currency::Type loot) : currencyType(loot) {}

    const Currency::Type currencyType;

    // Raised by Upgrade once the new count is stored, with the loot whose price changed.
    static inline StaticEvent<Currency::Type> onTradeCurrencyUpgradeDone;

    const Sprite& GetSprite() const;
    const Sprite& OutlineSprite() const;
    const std::string& Name() const;

    void Upgrade() override;
    std::string GetUpgradeName() const override { return "SELL PRICE"; }
    int GetUpgradeValueByLevel() const override;
    int GetUpgradeTotalValueFromProgress(int progress) const override;
    int GetUpgradeProgress() const override;
    uint64_t GetUpgradablePrice() const override;
};

class TradeUpgradableDisplay final : public ANamedUpgradableDisplay {
public:
    void Init(IUpgradable& upgradable, int index) override;
};

}  // namespace Quillo
