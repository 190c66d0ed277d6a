#include "content/tables/catalogue.h"

#include "content/characters/skin.h"
#include "content/characters/vehicle_models.h"
#include "content/kit/palette.h"
#include "content/people/figure_reader.h"
#include "engine/base/data_fields.h"
#include "game/core/config/game_assets.h"

namespace Quillo::Content {
namespace {

/// What every entry tells, beside the member that gives its look.
UnlockableContent ReadTerms(const Data& entry, std::string_view look)
{
    UnlockableContent item{.displayName = entry["name"].As<std::string>(), .itemRVCountPrice = 1};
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

UnlockableContent ReadSkin(const Data& entry)
{
    UnlockableContent skin = ReadTerms(entry, "figure");
    const auto figure = entry["figure"].As<Figure>();
    skin.contentToLoad = SkinTemplate(skin.displayName, {.figure = figure, .slots = {Disguises()}});
    skin.icon = PortraitOf("skin " + skin.displayName, figure);
    return skin;
}

UnlockableContent ReadVehicle(const Data& entry)
{
    UnlockableContent vehicle = ReadTerms(entry, "model");
    const VehicleMaker make = VehicleModels().ValueOr(entry["model"].As<std::string>());
    if (!make)
        entry["model"].Reject("the name of a vehicle model");
    vehicle.contentToLoad = VehicleTemplate(vehicle.displayName, make);
    vehicle.icon = PortraitOf("vehicle " + vehicle.displayName, make);
    return vehicle;
}

UnlockableContentInfo ReadList(UnlockableContentType type, std::string_view file,
                               UnlockableContent (*read)(const Data&))
{
    UnlockableContentInfo info{.unlockableContentType = type};
    const Data list = Data::Load(file);
    for (const Data& entry : list.Items())
        info.unlockableContentArray.push_back(read(entry));
    if (info.unlockableContentArray.empty())
        list.Reject("at least the default");
    info.tabIcon = info.unlockableContentArray.front().icon;
    return info;
}

}  // namespace

void AddCatalogue(GameAssets& assets)
{
    using enum UnlockableContentType;
    assets.unlockableContentInfoArray = {
        ReadList(CHARACTER_SKIN, "data/catalogue/skins.json", ReadSkin),
        ReadList(VEHICLE_SKIN, "data/catalogue/vehicles.json", ReadVehicle),
    };
}

}  // namespace Quillo::Content
