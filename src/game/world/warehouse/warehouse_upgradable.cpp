/*
 * Turns one currency's worker in a warehouse into an upgradable line and draws that line. The
 * warehouse holds the worker and his level, so progress, price and upgrade are worked out afresh
 * from it at each call. Pictures and names come from the currency's asset entry, which the display
 * copies into its images and label.
 */
#include "game/world/warehouse/warehouse_upgradable.h"

#include "engine/base/saturate.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/characters/worker/worker_character.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {

using namespace Helpers;

namespace {

const GameAssets::CurrencyAsset& AssetOf(Currency::Type type)
{
    return ApplicationManager::Assets().currencyAssetDictionary.At(type);
}

}  // namespace

WarehouseUpgradable::WarehouseUpgradable(Currency::Type currency, WarehouseBehaviour& warehouse)
    : currencyType(currency), m_warehouse(&warehouse)
{
}

const Sprite& WarehouseUpgradable::GetSprite() const { return AssetOf(currencyType).sprite; }
const Sprite& WarehouseUpgradable::OutlineSprite() const { return AssetOf(currencyType).outlineSprite; }
const Sprite& WarehouseUpgradable::WorkerSprite() const { return AssetOf(currencyType).workerSprite; }
const Sprite& WarehouseUpgradable::WorkerOutlineSprite() const { return AssetOf(currencyType).workerOutlineSprite; }
const std::string& WarehouseUpgradable::WorkerName() const { return AssetOf(currencyType).workerName; }

int WarehouseUpgradable::GetUpgradeProgress() const
{
    // An empty warehouse handle and a worker not yet hired both end as -1, so callers can't tell
    // the two apart.
    const WorkerCharacter* worker = m_warehouse ? m_warehouse->WorkerOf(currencyType) : nullptr;
    return worker ? worker->level : -1;
}

uint64_t WarehouseUpgradable::GetUpgradablePrice() const
{
    const GameConfig::CurrencyConfig& prices = IdleArcadeUtils::CurrencyPrices(currencyType);
    const int progress = GetUpgradeProgress();
    // Progress -1 asks the hiring price. After that the price grows by whole steps: level 0 costs
    // one workerUpgradePrice, level 2 costs three. Both the sum and the product saturate, so a
    // huge level can't wrap round to a cheap price.
    return progress < 0 ? prices.workerUnlockPrice
                        : SaturatingMultiply(prices.workerUpgradePrice, uint64_t(SaturatingAdd(progress, 1)));
}

int WarehouseUpgradable::GetUpgradeValueByLevel() const
{
    return ApplicationManager::Config().idleArcade.warehouseCapacityByLevel;
}

int WarehouseUpgradable::GetUpgradeTotalValueFromProgress(int progress) const
{
    return SaturatingCast<int>(IdleArcadeUtils::ComputeWorkerCapacityFromProgress(progress));
}

void WarehouseUpgradable::Upgrade()
{
    const int progress = GetUpgradeProgress();
    // Hiring doesn't go through here: at -1 the next level would be 0, which is a hired worker's
    // first level.
    if (!m_warehouse || progress < 0)
        return;
    const int level = SaturatingAdd(progress, 1);
    m_warehouse->UpdateWorker(currencyType, level);
    AnalyticsManager::SendEvent("worker_upgraded",
                                {{"currency_type", currencyType}, {"worker_level", std::to_string(level)}});
    // Raised last, once the warehouse has been given the new level.
    onWorkerUpgradeDone.Raise(currencyType);
}

void WarehouseUpgradableDisplay::Init(IUpgradable& upgradable, int index)
{
    // The line must be a WarehouseUpgradable, as only that type has the worker's pictures and
    // name.
    const auto& line = upgradable.As<WarehouseUpgradable>();
    PaintBackground(index);
    m_outlineWorkerImage->m_sprite = line.WorkerOutlineSprite();
    m_workerImage->m_sprite = line.WorkerSprite();
    m_outlineWorkerCurrencyImage->m_sprite = line.OutlineSprite();
    m_workerCurrencyImage->m_sprite = line.GetSprite();
    m_upgradedName->SetText(line.WorkerName());
}

void WarehouseUpgradableDisplay::ShowUnlockCache(bool show)
{
    // This handle may stay unset, unlike the images and the label, which Init uses unchecked.
    if (m_unlockCache)
        m_unlockCache->SetActive(show);
}

}  // namespace Quillo
