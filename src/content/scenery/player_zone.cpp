/*
 * Adds a named child with a trigger collider and the PlayerTrigger that goes with it, as a box or
 * a ball.
 */
#include "content/scenery/player_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_trigger.h"

namespace Quillo::Content {

PlayerTrigger& AddPlayerZone(Object& parent, std::string name, Vec3 at, Vec3 size)
{
    Object& zone = parent.AddChild(std::move(name), at);
    // The collider is centred on its object, so it is lifted by half its height to stand on it.
    zone.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).m_isTrigger = true;
    return zone.Add<PlayerTrigger>();
}

PlayerTrigger& AddPlayerZone(Object& parent, std::string name, Vec3 at, float radius)
{
    Object& zone = parent.AddChild(std::move(name), at);
    zone.Add<SphereCollider>(radius).m_isTrigger = true;
    return zone.Add<PlayerTrigger>();
}

}  // namespace Quillo::Content
