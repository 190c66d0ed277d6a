/*
 * Names a shop's event after its tile, so a point standing on tile (3, 7) ends in "_(3, 7)".
 */
#include "game/activities/interactions/collection_interact_behaviour.h"

#include "game/world/tiles/tilemap_utilities.h"

#include <fmt/format.h>

namespace Quillo {

std::string CollectionInteractEvent::GetInteractBtnEventName() const
{
    const Int2 tile = TilemapUtilities::WorldPosToTilePos(m_position);
    return fmt::format("Normal_CollectionInteractEvent_({}, {})", tile.x, tile.y);
}

}  // namespace Quillo
