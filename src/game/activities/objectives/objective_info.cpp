/*
 * Answers from an objective's type how much progress completes it, how much of that the game state
 * already grants, and which text and icon present it. Names and pictures come from the authored
 * asset tables, while the granted progress is read from the saved data, the buffs and the tiles of
 * the current tilemap. The public methods switch on the same type field and write no game state. A
 * type without a case falls to the method's own fallback: a target of 1, a base of 0, an empty
 * text, or an empty sprite with a logged error.
 */
#include "game/activities/objectives/objective_info.h"

#include "engine/base/log.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/world/level.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

using Type = ObjectiveInfo::Type;

const GameAssets::CurrencyAsset* CurrencyAssetOf(Currency::Type currency)
{
    return ApplicationManager::Assets().currencyAssetDictionary.Find(currency);
}

const GameAssets::ToolAsset* ToolAssetOf(ToolType tool)
{
    return ApplicationManager::Assets().toolAssetDictionary.Find(tool);
}

// Falls back to the enum's own name, so a currency without an asset still gives a readable text.
std::string CurrencyName(Currency::Type currency)
{
    const GameAssets::CurrencyAsset* asset = CurrencyAssetOf(currency);
    return asset ? asset->name : std::string(NameOf(currency));
}

Tile* CurrentTile(Int2 position)
{
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    return tilemap ? tilemap->FindTile(position) : nullptr;
}

/// The first interaction point of that tile, as the world is authored.
const AInteractBehaviour* InteractionAt(int worldIndex, Int2 position)
{
    // The lookup goes through the level asset's prototype and not through the current tilemap, so
    // the answer does not depend on which world is being played.
    const GameAssets& assets = ApplicationManager::Assets();
    const std::span levels = assets.Levels();
    const LevelAsset* level = TryAt(levels, worldIndex);
    if (!level || !level->root)
        return nullptr;
    const Tilemap* tilemap = level->root.Prototype().m_tilemap.Get();
    const Tile* tile = tilemap ? tilemap->FindTile(position) : nullptr;
    // Inactive objects are searched too, so a point that is authored switched off is still found.
    return tile ? tile->GetObject().FindInChildren<AInteractBehaviour>(Search::IncludeInactive) : nullptr;
}

// Level 1 is enough. Where the base progress returns it, the bool becomes 1 or 0, which fits the
// target of 1.
bool HasUpgrade(const auto& levels, const auto& key) { return levels.ValueOr(key) > 0; }

/// The icon, or its outline, of what the objective is about.
Sprite Picture(const ObjectiveInfo& objective, bool outline)
{
    const auto ofCurrency = [outline](Currency::Type currency) {
        const GameAssets::CurrencyAsset* asset = CurrencyAssetOf(currency);
        return asset ? (outline ? asset->outlineSprite : asset->sprite) : Sprite();
    };
    switch (objective.objectiveType) {
    case Type::CollectCurrency: return ofCurrency(objective.currencyTypeToCollect);
    case Type::UpgradeTrade: return ofCurrency(objective.tradeTypeToUpgrade);
    case Type::UpgradeTool: {
        const GameAssets::ToolAsset* tool = ToolAssetOf(objective.toolTypeToUpgrade);
        return tool ? (outline ? tool->outlineSprite : tool->sprite) : Sprite();
    }
    case Type::Interact: {
        // The bike has no interaction point of its own here; its picture is that of the Speed
        // buff, the same buff whose start the objective counts.
        if (objective.isBike) {
            const GameAssets::BuffAsset* bike = ApplicationManager::Assets().buffAssetDictionary.Find(BuffType::Speed);
            return bike ? (outline ? bike->outlineSprite : bike->sprite) : Sprite();
        }
        const AInteractBehaviour* point = InteractionAt(objective.worldIndex, objective.tilePosition);
        return point ? (outline ? point->outline() : point->sprite) : Sprite();
    }
    case Type::Task: return outline ? objective.taskOutlineSprite : objective.taskSprite;
    case Type::UnlockTile: return ofCurrency(Currency::Type::Tile);
    case Type::UpgradeWarehouse: {
        const GameAssets::CurrencyAsset* asset = CurrencyAssetOf(objective.warehouseCurrencyTypeToUpgrade);
        return asset ? (outline ? asset->workerOutlineSprite : asset->workerSprite) : Sprite();
    }
    case Type::Sell: return outline ? objective.sellerOutlineSprite : objective.sellerSprite;
    case Type::HitPeople: return outline ? objective.peopleOutlineSprite : objective.peopleSprite;
    case Type::CollectWarehouse: return ofCurrency(objective.warehouseCurrencyTypeToCollect);
    // The one gang picture answers both requests, so this case ignores `outline`.
    case Type::ClaimCity: return objective.gangSprite;
    }
    // Reached only by a type value without a case. The empty sprites returned above for a missing
    // asset or point log nothing.
    if (outline)
        Log::Error("Null Outline Sprite");
    else
        Log::Error("Null Sprite");
    return {};
}

}  // namespace

// The objective counts as reached once the saved progress is at least this value, so an overshoot
// is fine: 55 completes a target of 50.
uint64_t ObjectiveInfo::GetMaxProgress() const
{
    switch (objectiveType) {
    case Type::CollectCurrency: return currencyAmountToCollect;
    case Type::HitPeople: return peopleAmountToHit;
    case Type::CollectWarehouse: return warehouseCurrencyAmountToCollect;
    default: return 1;
    }
}

// The manager keeps the larger of this and the saved progress, so a goal met before its turn need
// not be repeated.
uint64_t ObjectiveInfo::GetObjectiveBaseProgress() const
{
    const GameDatas& datas = ApplicationManager::Datas();
    switch (objectiveType) {
    // What the player already holds counts: with 30 in hand and a target of 50, only 20 are left
    // to collect.
    case Type::CollectCurrency: return datas.currencyDictionary().ValueOr(currencyTypeToCollect);
    case Type::UpgradeTrade: return HasUpgrade(datas.currenciesLevelsDictionary(), tradeTypeToUpgrade);
    case Type::UpgradeTool: return HasUpgrade(datas.toolsLevelsDictionary(), toolTypeToUpgrade);
    // An interaction on a tile grants nothing in advance; only the bike can already be in use,
    // while its Speed buff runs.
    case Type::Interact: return isBike && BuffManager::HasBuffOfType(BuffType::Speed);
    case Type::UnlockTile: {
        const Tile* tile = CurrentTile(tilePosition);
        return tile && tile->IsUnlocked();
    }
    case Type::UpgradeWarehouse: {
        const Tile* tile = CurrentTile(tilePosition);
        const auto* warehouse =
            tile ? tile->GetObject().FindInChildren<WarehouseBehaviour>(Search::IncludeInactive) : nullptr;
        // Having a worker for that currency is what counts as upgraded; a missing tile or
        // warehouse gives 0.
        return warehouse && warehouse->WorkerOf(warehouseCurrencyTypeToUpgrade);
    }
    case Type::HitPeople:
        // All or nothing: with 10 people to hit, a claimed city grants 10 and completes the goal,
        // while an unclaimed one grants 0. The -1 is tested first, so it is never passed on as a
        // city index.
        return peopleToHitGangIndex != -1 && datas.IsCityClaimed(worldIndex, peopleToHitGangIndex) ? peopleAmountToHit
                                                                                                   : 0;
    case Type::ClaimCity: return datas.IsCityClaimed(worldIndex, gangIndex);
    // Task, Sell and CollectWarehouse end up here: they progress only through events heard after
    // the set-up.
    default: return 0;
    }
}

std::string ObjectiveInfo::GetDesc() const
{
    switch (objectiveType) {
    case Type::CollectCurrency:
        // Tiles and soft currency have phrases of their own; the other currencies are put together
        // from the asset's name.
        if (currencyTypeToCollect == Currency::Type::Tile)
            return "Open tiles";
        if (currencyTypeToCollect == Currency::Type::Soft)
            return "Earn money";
        return "Collect " + CurrencyName(currencyTypeToCollect);
    case Type::UpgradeTrade: return "Upgrade " + CurrencyName(tradeTypeToUpgrade) + " price";
    case Type::UpgradeTool: {
        const GameAssets::ToolAsset* tool = ToolAssetOf(toolTypeToUpgrade);
        return "HOME: Upgrade " + (tool ? tool->name : std::string(NameOf(toolTypeToUpgrade)));
    }
    case Type::Interact: return interactText;
    case Type::Task: return taskText;
    case Type::UnlockTile: return "Unlock tile";
    case Type::UpgradeWarehouse: {
        const GameAssets::CurrencyAsset* asset = CurrencyAssetOf(warehouseCurrencyTypeToUpgrade);
        return "Unlock " + (asset ? asset->workerName : std::string());
    }
    case Type::Sell: return "Sell loot";
    case Type::HitPeople: return peopleType == HealthType::PEDESTRIAN ? "Hit pedestrians" : "Beat up rival gang";
    case Type::CollectWarehouse: return "Collect " + CurrencyName(warehouseCurrencyTypeToCollect) + " in warehouse";
    case Type::ClaimCity: return "Claim the city";
    }
    return {};
}

Sprite ObjectiveInfo::GetSprite() const { return Picture(*this, false); }
Sprite ObjectiveInfo::GetOutlineSprite() const { return Picture(*this, true); }

}  // namespace Quillo
