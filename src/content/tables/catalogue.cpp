/*
 * Builds the four lists of unlockable items from one JSON file each. ReadList loads a file and
 * calls the given reader on each entry; the readers take the common terms from ReadTerms and then
 * add a look and a portrait. Haircuts and accessories are dressed on the figure of the first skin,
 * so AddCatalogue fetches that figure before it builds any list. The result replaces the whole
 * array in the assets.
 */
#include "content/tables/catalogue.h"

#include "content/characters/skin.h"
#include "content/characters/vehicle_models.h"
#include "content/kit/palette.h"
#include "content/people/figure_reader.h"
#include "engine/base/data_fields.h"
#include "engine/canvas/icons.h"
#include "game/core/config/game_assets.h"

namespace Quillo::Content {
namespace {

/// What every entry tells, beside the member that gives its look.
UnlockableContent ReadTerms(const Data& entry, std::string_view look)
{
    // The price in videos starts at 1 before the reader runs, so a value given under "videos"
    // replaces it.
    UnlockableContent item{.displayName = entry["name"].As<std::string>(), .itemRVCountPrice = 1};
    // Skip names the members that are read elsewhere: "name" just above, and the look by the
    // caller. A new member needs its own Read or Skip in this chain.
    DataFields(entry)
        .Skip("name")
        .Skip(look)
        .Read("rarity", item.rarity)
        .Read("city", item.unlockFromCity)
        .Read("claim", item.claimType)
        .Read("videos", item.itemRVCountPrice)
        .Read("price", item.price)
        .Done();
    return item;
}

/// All the player's skins have it, so that a saved choice holds for each.
SlotDesign Disguises()
{
    return {"Disguise",
            {{"Undisguised", Worn<Mask>{}},
             {"Kerchief", Worn<Mask>{Mask::Kerchief, Palette::kDanger}},
             {"ClownNose", Worn<Mask>{Mask::ClownNose, Palette::kDanger}}}};
}

/// The item's look on a figure, and the picture of it.
void Dress(UnlockableContent& item, std::string_view kind, const Figure& figure)
{
    // The display name alone names the template, while the portrait's name also carries the kind.
    // A skin and a haircut both called Punk thus give "skin Punk" and "haircut Punk", two
    // different portrait names.
    item.contentToLoad = SkinTemplate(item.displayName, {.figure = figure, .slots = {Disguises()}});
    item.icon = PortraitOf(fmt::format("{} {}", kind, item.displayName), figure);
}

UnlockableContent ReadSkin(const Data& entry)
{
    UnlockableContent skin = ReadTerms(entry, "figure");
    Dress(skin, "skin", entry["figure"].As<Figure>());
    return skin;
}

/// Haircuts and accessories are shown on the player as he starts out: the first skin.
UnlockableContent ReadHaircut(const Data& entry, Figure player)
{
    UnlockableContent haircut = ReadTerms(entry, "hair");
    // The figure came in by value, so this hair does not carry over to the next entry. Everything
    // else about the figure stays as on the first skin.
    player.hair = entry["hair"].As<Worn<Hair>>();
    Dress(haircut, "haircut", player);
    return haircut;
}

UnlockableContent ReadAccessory(const Data& entry, Figure player)
{
    UnlockableContent accessory = ReadTerms(entry, "mask");
    // Only the mask is replaced, again on a copy, so the accessory is pictured with the first
    // skin's own hair.
    player.mask = entry["mask"].As<Worn<Mask>>();
    Dress(accessory, "accessory", player);
    return accessory;
}

UnlockableContent ReadVehicle(const Data& entry)
{
    UnlockableContent vehicle = ReadTerms(entry, "model");
    // A maker that tests false stands for a name that is not among the models, and the entry is
    // then rejected at its "model" member. The same maker builds both the template and the
    // portrait, so the two show one model.
    const VehicleMaker make = VehicleModels().ValueOr(entry["model"].As<std::string>());
    if (!make)
        entry["model"].Reject("the name of a vehicle model");
    vehicle.contentToLoad = VehicleTemplate(vehicle.displayName, make);
    vehicle.icon = PortraitOf("vehicle " + vehicle.displayName, make);
    return vehicle;
}

/// The items of data/catalogue/NAME.json, under the store's tab icon tab_NAME.
UnlockableContentInfo ReadList(UnlockableContentType type, std::string_view name,
                               const std::function<UnlockableContent(const Data&)>& read)
{
    UnlockableContentInfo info{.unlockableContentType = type, .tabIcon = Icons::Get(fmt::format("tab_{}", name))};
    const Data list = Data::Load(fmt::format("data/catalogue/{}.json", name));
    // Items are appended in file order, so an entry's place in the file is its index in the list.
    for (const Data& entry : list.Items())
        info.unlockableContentArray.push_back(read(entry));
    if (info.unlockableContentArray.empty())
        list.Reject("at least the default");
    return info;
}

}  // namespace

void AddCatalogue(GameAssets& assets)
{
    using enum UnlockableContentType;
    const Data skins = Data::Load("data/catalogue/skins.json");
    // This must come before front() below, which needs at least one entry. ReadList makes the same
    // test, but only later, when the figure has already been taken.
    if (skins.Items().empty())
        skins.Reject("at least the default");
    const auto player = skins.Items().front()["figure"].As<Figure>();
    // The lambdas hold the player's figure by reference, which is sound because ReadList calls
    // them before it returns. Each call then copies the figure into the reader's by-value
    // parameter.
    assets.unlockableContentInfoArray = {
        ReadList(CHARACTER_SKIN, "skins", ReadSkin),
        ReadList(VEHICLE_SKIN, "vehicles", ReadVehicle),
        ReadList(HAIRCUT, "haircuts", [&](const Data& entry) { return ReadHaircut(entry, player); }),
        ReadList(ACCESSORIES, "accessories", [&](const Data& entry) { return ReadAccessory(entry, player); }),
    };
}

}  // namespace Quillo::Content
