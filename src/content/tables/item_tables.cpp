/*
 * Fills the descriptive tables of the game's assets from JSON files. Tables keyed by an
 * enumeration go through ReadByName, which calls a small reader for each value and collects the
 * records; gangs and colours are read by loops of their own. The floating number looks come from
 * code alone. AddItemTables runs all of these on the same GameAssets.
 */
#include "content/tables/item_tables.h"

#include "content/items/collectibles.h"
#include "content/items/loot.h"
#include "content/kit/ui_frames.h"
#include "content/warehouse/worker.h"
#include "engine/base/data.h"
#include "engine/canvas/floating_number.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config/game_assets.h"
#include "game/world/currency/currency_model.h"

namespace Quillo::Content {
namespace {

/// One record for each value of an enumeration, from the member of `table` that has its name.
template <class E, class Record>
std::vector<Record> ReadByName(const Data& table, Record (*read)(E, const Data&))
{
    // E and Record are both deduced from the reader passed in, so ReadTool alone makes this a
    // table over ToolType. The member names are limited to those of the enumeration.
    table.AllowOnly(NamesOf(E()));
    std::vector<Record> records;
    // The loop follows the enumeration and looks each name up, so the order of members in the file
    // does not matter: a file listing B before A still gives the record of A first if A is the
    // earlier value.
    for (const E value : ValuesOf<E>())
        records.push_back(read(value, table[NameOf(value)]));
    return records;
}

/// One piece of the currency, as it flies and as it is piled on a back.
Template<CurrencyModel> PieceModel(Currency::Type type)
{
    // The type is captured by copy, since the builder can run after this function has returned.
    // The right side of the assignment is evaluated first, so the MeshRenderer is added before the
    // CurrencyModel that refers to it.
    return {std::string(NameOf(type)),
            [type](Object& root) { root.Add<CurrencyModel>().meshRenderer = root.Add<MeshRenderer>(LootMesh(type)); }};
}

GameAssets::CurrencyAsset ReadCurrency(Currency::Type type, const Data& entry)
{
    const auto icon = entry["icon"].As<Icon>();
    // Loot is carried on the back; cash, gems and tiles go straight to their counters.
    GameAssets::CurrencyAsset currency{.name = entry["name"].As<std::string>(),
                                       .type = type,
                                       .sprite = icon.sprite,
                                       .outlineSprite = icon.outline,
                                       .groupColor = entry["color"].As<Color>(),
                                       .animationUseStackModel = true,
                                       .stackable = IsLoot(type),
                                       .stackPrefab = PieceModel(type)};
    // The "worker" member is read for loot only; other currencies keep the default worker fields.
    // All loot shares one worker icon, while the worker's name and template depend on the type.
    if (IsLoot(type)) {
        const Icon worker = IconNamed("worker");
        currency.workerName = entry["worker"].As<std::string>();
        currency.workerSprite = worker.sprite;
        currency.workerOutlineSprite = worker.outline;
        currency.workerPrefab = WorkerTemplate(type);
    }
    return currency;
}

GameAssets::ToolAsset ReadTool(ToolType type, const Data& entry)
{
    const auto icon = entry["icon"].As<Icon>();
    // The values are matched to the members of ToolAsset by position, so their order here must
    // follow the order of declaration there. The buff and collectible readers below rely on the
    // same rule.
    return {entry["name"].As<std::string>(), type, icon.sprite, icon.outline, entry["use"].As<std::string>()};
}

GameAssets::BuffAsset ReadBuff(BuffType type, const Data& entry)
{
    const auto icon = entry["icon"].As<Icon>();
    return {type, entry["name"].As<std::string>(), icon.sprite, icon.outline};
}

GameAssets::CollectibleAchievementAsset ReadCollectible(CollectibleType type, const Data& entry)
{
    // The look is chosen in code from the type; only the icon and the description come from the
    // entry.
    return {type, CollectibleLook(type), entry["icon"].As<Icon>(), entry["description"].As<std::string>()};
}

void AddGangs(GameAssets& assets)
{
    for (const Data& gang : Data::Load("data/gangs.json").Items()) {
        // Gangs keep the order of the file, as there is no enumeration to sort them by. Only the
        // emblem's plain sprite is kept, not its outline.
        assets.gangInfoArray.push_back(
            {gang["name"].As<std::string>(), gang["color"].As<Color>(), gang["emblem"].As<Icon>().sprite});
    }
}

void AddColors(GameAssets& assets)
{
    const Data colors = Data::Load("data/colors.json");
    // Each pass adds one colour to each of the three arrays, so one index means the same rarity in
    // all of them, in the order of kRarityNames.
    for (const std::string_view rarity : kRarityNames) {
        const Data shades = colors["rarity"][rarity];
        assets.rarityPrimaryColorArray.push_back(shades["primary"].As<Color>());
        assets.raritySecondaryColorArray.push_back(shades["secondary"].As<Color>());
        assets.rarityLightColorArray.push_back(shades["light"].As<Color>());
    }
    assets.minimapWaterColorArray = colors["minimapWater"].As<std::vector<Color>>();
}

void AddFloatingNumbers(GameAssets& assets)
{
    using namespace Ui;
    assets.feedbackCurrency = FloatingNumberLook("FeedbackCurrency", kHeading);
    assets.feedbackPlus = FloatingNumberLook("FeedbackPlus", kDisplay.Colored(Palette::kGold));
    assets.feedbackWin = FloatingNumberLook("FeedbackWin", kTitle.Colored(Palette::kCash));
    assets.feedbackLose = FloatingNumberLook("FeedbackLose", kTitle.Colored(Palette::kDanger), "-");
    assets.feedbackLock = FloatingNumberLook("FeedbackLock", kHeading, "", false);
}

}  // namespace

void AddItemTables(GameAssets& assets)
{
    const Data items = Data::Load("data/items.json");
    // These four lists are assigned, but AddGangs and AddColors append to theirs, so the assets
    // should arrive with empty gang and rarity arrays.
    assets.currencyAssetList = ReadByName(Data::Load("data/currencies.json"), ReadCurrency);
    assets.toolAssetList = ReadByName(items["tools"], ReadTool);
    assets.buffAssetList = ReadByName(items["buffs"], ReadBuff);
    assets.collectibleAchievementAssetList = ReadByName(items["collectibles"], ReadCollectible);
    AddGangs(assets);
    AddColors(assets);
    AddFloatingNumbers(assets);
}

}  // namespace Quillo::Content
