/*
 * Gathers the functions that PlaceKind objects register and runs them in that order on one JSON
 * array.
 */
#include "driver/core/places.h"

#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo::Drive {
namespace {

// Built on first call, so a PlaceKind constructed during static initialisation of another source
// file finds the list ready.
std::vector<std::function<void(Json&)>>& Kinds()
{
    static std::vector<std::function<void(Json&)>> kinds;
    return kinds;
}

double ToHundredths(float value) { return std::round(double(value) * 100) / 100; }

}  // namespace

Places::Places(std::function<void(Json&)> append) { Kinds().push_back(std::move(append)); }

Json Places::All()
{
    Json list = Json::array();
    for (const auto& append : Kinds())
        append(list);
    return list;
}

Json Places::Whereabouts(const Transform& transform)
{
    const Vec3 at = transform.Position();
    const Int2 tile = TilemapUtilities::WorldPosToTilePos(at);
    return {{"position", {ToHundredths(at.x), ToHundredths(at.y), ToHundredths(at.z)}}, {"tile", {tile.x, tile.y}}};
}

}  // namespace Quillo::Drive
