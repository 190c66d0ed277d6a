#pragma once

#include "engine/base/event.h"
#include "game/world/currency/currency.h"
#include "game/world/upgrades/upgradable.h"
#include "game/world/upgrades/upgradable_display.h"

namespace Quillo {

class WarehouseBehaviour;

/// A warehouse's line for one currency: the worker's hire, then his level, which is the capacity.
class WarehouseUpgradable final : public IUpgradable {
public:
    WarehouseUpgradable(Currency::Type currency, WarehouseBehaviour& warehouse);

    const Currency::Type currencyType;

    static inline StaticEvent<Currency::Type> onWorkerUpgradeDone;

    const Sprite& GetSprite() const;
    const Sprite& OutlineSprite() const;
    const Sprite& WorkerSprite() const;
    const Sprite& WorkerOutlineSprite() const;
    const std::string& WorkerName() const;

    /// Only with a hired worker.
    void Upgrade() override;
    std::string GetUpgradeName() const override { return "CAPACITY"; }
    int GetUpgradeValueByLevel() const override;
    int GetUpgradeTotalValueFromProgress(int progress) const override;
    /// -1 before the worker is hired.
    int GetUpgradeProgress() const override;
    uint64_t GetUpgradablePrice() const override;

private:
    Handle<WarehouseBehaviour> m_warehouse;
};

/// The picture of a warehouse's line: the worker and what he collects, under a lock until he is hired.
class WarehouseUpgradableDisplay final : public AUpgradableDisplay {
public:
    Handle<Object> m_unlockCache;
    Handle<Label> m_upgradedName;
    Handle<Image> m_outlineWorkerImage;
    Handle<Image> m_workerImage;
    Handle<Image> m_outlineWorkerCurrencyImage;
    Handle<Image> m_workerCurrencyImage;

    void Init(IUpgradable& upgradable, int index) override;
    void ShowUnlockCache(bool show) override;
};

}  // namespace Quillo
