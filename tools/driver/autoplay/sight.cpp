/*
 * Takes one snapshot of the game as three JSON documents and answers questions about it. Take
 * fills world, screen and saved by asking the driver; the other methods only read them. The
 * pointers that Button, PlacesOf and Find hand out lead into those documents, so they hold only
 * while the Sight lives and its documents stay unchanged. Members read with [] must be present,
 * whereas Find copes with a missing one.
 */
#include "driver/autoplay/sight.h"

#include "driver/core/driver.h"

namespace Quillo::Drive::Autoplay {

Sight Sight::Take(Driver& driver)
{
    Sight sight;
    sight.world = driver.Ask(Arguments({"world"}));
    sight.screen = driver.Ask(Arguments({"screen"}));
    sight.saved = driver.Ask(Arguments({"saved"}));
    return sight;
}

// A null member counts as missing, so callers have one pointer to test.
const Json* Sight::Find(const Json& json, std::string_view member)
{
    const auto found = json.find(member);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

// Zero when either the list or the currency is missing from the answer.
uint64_t Sight::Held(std::string_view currency) const
{
    const Json* held = Find(saved, "held");
    const Json* amount = held ? Find(*held, currency) : nullptr;
    return amount ? amount->get<uint64_t>() : 0;
}

// Takes the first uncovered match, passing over covered buttons of the same name. A button without
// the "covered" flag counts as uncovered.
const Json* Sight::Button(std::string_view name) const
{
    for (const Json& button : screen["buttons"]) {
        if (button["name"] == name && !button.value("covered", false))
            return &button;
    }
    return nullptr;
}

bool Sight::IsShown(std::string_view name) const
{
    return std::ranges::any_of(screen["buttons"], [&](const Json& button) { return button["name"] == name; });
}

// Goes through Button, so a covered button is not enabled, whatever its own flag says.
bool Sight::IsEnabled(std::string_view name) const
{
    const Json* button = Button(name);
    return button && (*button)["enabled"].get<bool>();
}

bool Sight::Shows(std::string_view text) const
{
    return std::ranges::any_of(
        screen["texts"], [&](const Json& shown) { return shown.get<std::string>().find(text) != std::string::npos; });
}

std::vector<const Json*> Sight::PlacesOf(std::string_view kind) const
{
    std::vector<const Json*> places;
    for (const Json& place : world["places"]) {
        if (place["kind"] == kind)
            places.push_back(&place);
    }
    return places;
}

// Open tiles are listed as pairs: the tile (3, -1) is open if the list holds [3, -1].
bool Sight::IsOpen(Int2 tile) const
{
    return std::ranges::any_of(world["tiles"], [&](const Json& open) { return open == Json{tile.x, tile.y}; });
}

bool Sight::IsClaimed(int city) const
{
    // The player's gang is the first; each world lists the gang that holds each of its cities.
    const Json* cities = Find(saved["record"], "currentGangInCitiesDictionnary");
    if (!cities)
        return false;
    const Json& worlds = (*cities)["values"];
    // Two cities to a world: city 3 is entry 1 of world 1. A list too short for the city means
    // unclaimed.
    const size_t index = size_t(city / 2);
    if (index >= worlds.size())
        return false;
    const Json& gangs = worlds[index]["gangIndexes"];
    return size_t(city % 2) < gangs.size() && gangs[size_t(city % 2)] == 0;
}

int Sight::UnlockedTiles(int worldIndex) const
{
    const Json& worlds = saved["record"]["tileSaves"];
    // A negative index turns into a huge size_t and so also gives 0.
    if (size_t(worldIndex) >= worlds.size())
        return 0;
    const Json& tiles = worlds[size_t(worldIndex)]["values"];
    return int(std::ranges::count_if(tiles, [](const Json& tile) { return tile.value("unlocked", false); }));
}

// A place without a proper position lies at infinity, so it is infinitely far from every real one.
Vec3 Sight::PositionOf(const Json& place, std::string_view member)
{
    const Json* position = Find(place, member);
    if (!position || !position->is_array() || position->size() != 3)
        return Vec3(kInfinity);
    return {(*position)[0].get<float>(), (*position)[1].get<float>(), (*position)[2].get<float>()};
}

// Has no fallback, unlike PositionOf: the member must hold two integers.
Int2 Sight::TileOf(const Json& place, std::string_view member)
{
    const Json& tile = place[member];
    return {tile[0].get<int>(), tile[1].get<int>()};
}

}  // namespace Quillo::Drive::Autoplay
