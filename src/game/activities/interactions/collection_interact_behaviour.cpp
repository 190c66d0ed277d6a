#include "game/activities/interactions/collection_interact_behaviour.h"

#include "game/world/tiles/tilemap_utilities.h"

#include <fmt/format.h>

namespace Quillo {

CollectionInteractEvent::CollectionInteractEvent(Sprite sprite, Sprite outlineSprite, Vec3 position,
                                                 std::vector<UnlockableContentInfo> unlockableContentInfoArray)
    : m_sprite(std::move(sprite)),
      m_outlineSprite(std::move(outlineSprite)),
      m_position(position),
      m_unlockableContentInfoArray(std::move(unlockableContentInfoArray))
{
}

std::string CollectionInteractEvent::GetInteractBtnEventName() const
{
    const Int2 tile = TilemapUtilities::WorldPosToTilePos(m_position);
    return fmt::format("Normal_CollectionInteractEvent_({}, {})", tile.x, tile.y);
}

void CollectionInteractBehaviour::Init()
{
    MakeInteractEvent<CollectionInteractEvent>(sprite, m_outlineSprite, GetTransform().Position(),
                                               m_unlockableContentInfoArray);
}

}  // namespace Quillo
