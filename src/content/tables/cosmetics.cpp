/*
 * Builds the skin and vehicle lists from a single JSON file whose entries refer to looks defined
 * in code. ReadItems walks a list and ReadItem resolves each entry's look in the dictionary it is
 * given; the dictionary's value type then selects the TemplateOf overload. AddCosmetics assigns
 * the same array as AddCatalogue, so if both run on one GameAssets the later call decides its
 * contents.
 */
#include "content/tables/cosmetics.h"

#include "content/characters/player_skins.h"
#include "content/characters/vehicle_models.h"
#include "engine/base/data_fields.h"
#include "game/core/config/game_assets.h"

namespace Quillo::Content {
namespace {

// The overloads let ReadItem treat both kinds of look alike. A figure must first be turned into a
// player skin design, while a vehicle maker is passed on as it is.
Template<> TemplateOf(const std::string& name, const Figure& figure)
{
    return SkinTemplate(name, PlayerSkinDesign(figure));
}

Template<> TemplateOf(const std::string& name, VehicleMaker make) { return VehicleTemplate(name, make); }

template <class Look>
UnlockableContent ReadItem(const Data& entry, const Dictionary<std::string, Look>& looks)
{
    UnlockableContent item{.displayName = entry["name"].As<std::string>()};
    DataFields(entry)
        .Skip("name")
        .Skip("look")
        .Read("rarity", item.rarity)
        .Read("claim", item.claimType)
        .Read("city", item.unlockFromCity)
        .Read("claims", item.itemRVCountPrice)
        .Read("price", item.price)
        .Done();

    const auto name = entry["look"].As<std::string>();
    // Find gives a pointer, null when no look has that name, so the test below must come before
    // either use of *look.
    const Look* look = looks.Find(name);
    if (!look)
        entry["look"].Reject("the name of a look");
    // The template and the portrait are named after the look, not after the display name, so
    // renaming an item in the store leaves both names unchanged.
    item.contentToLoad = TemplateOf(name, *look);
    item.icon = PortraitOf(name, *look);
    return item;
}

template <class Look>
UnlockableContentInfo ReadItems(UnlockableContentType type, const Data& list,
                                const Dictionary<std::string, Look>& looks)
{
    UnlockableContentInfo info{.unlockableContentType = type};
    for (const Data& entry : list.Items())
        info.unlockableContentArray.push_back(ReadItem(entry, looks));
    if (info.unlockableContentArray.empty())
        list.Reject("at least the default");
    // The first item's icon serves as the tab's picture, which is why the check for an empty list
    // comes before this line.
    info.tabIcon = info.unlockableContentArray.front().icon;
    return info;
}

}  // namespace

void AddCosmetics(GameAssets& assets)
{
    const Data data = Data::Load("data/cosmetics.json");
    data.AllowOnly({"skins", "vehicles"});
    assets.unlockableContentInfoArray = {
        ReadItems(UnlockableContentType::CHARACTER_SKIN, data["skins"], PlayerLooks()),
        ReadItems(UnlockableContentType::VEHICLE_SKIN, data["vehicles"], VehicleLooks()),
    };
}

}  // namespace Quillo::Content
