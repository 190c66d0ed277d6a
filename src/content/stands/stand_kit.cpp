/*
 * Makes the parts that stands share: trigger boxes that notice the player, the link between an
 * offer and its tile, and a picture card. AddOfferZone and AddBubbleZone hang a new child on the
 * parent and finish in AddTriggerBox, so the returned trigger sits on that child, reached through
 * GetObject().
 */
#include "content/stands/stand_kit.h"

#include "content/scenery/standing_place.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_data.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/config/icon.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {
namespace {

constexpr float kZoneHeight = 2;

}  // namespace

PlayerTrigger& AddTriggerBox(Object& zone, Vec2 size)
{
    // Raised by half its height, the box spans y 0 to 2 above the zone's origin.
    zone.Add<BoxCollider>(Vec3(size.x, kZoneHeight, size.y)).m_center = {0, kZoneHeight / 2, 0};
    zone.Get<BoxCollider>().m_isTrigger = true;
    return zone.Add<PlayerTrigger>();
}

PlayerTrigger& AddOfferZone(Object& parent, std::string_view name, Vec3 at, Vec2 size, std::string_view icon)
{
    Object& zone = parent.AddChild(std::string(name), at);
    AddStandingPlace(zone, size, IconNamed(icon).sprite);
    return AddTriggerBox(zone, size);
}

PlayerTrigger& AddBubbleZone(Object& parent, Vec3 at, Vec2 size)
{
    return AddTriggerBox(parent.AddChild("BubbleZone", at), size);
}

void LinkOffer(AInteractBehaviour& point, std::string_view icon, Tile& tile)
{
    const Icon picture = IconNamed(icon);
    point.sprite = picture.sprite;
    point.m_outlineSprite = picture.outline;
    // Nothing checks for duplicates, so a second call for the same point lists it twice.
    tile.m_linkedInteractBehaviours.push_back(&point);
}

MeshRef PictureCardMesh()
{
    static const MeshRef mesh = [] {
        MeshData card;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 at = corner - 0.5f;
            // V runs downwards: the bottom left corner (0, 0) lands at (-0.5, -0.5) with uv (0,
            // 1).
            card.vertices.push_back({.position = {at.x, at.y, 0}, .normal = -kForward, .uv = {corner.x, 1 - corner.y}});
        }
        card.indices = {0, 1, 2, 0, 2, 3};
        return MakeMesh(std::move(card));
    }();
    return mesh;
}

}  // namespace Quillo::Content
