#pragma once

#include "engine/base/math.h"
#include "engine/render/mesh.h"

#include <string_view>

namespace Quillo {
class AInteractBehaviour;
class Object;
class PlayerTrigger;
class Tile;
}  // namespace Quillo

namespace Quillo::Content {

struct PersonModel;

/// Where the player stands to be offered something: a trigger box on the ground, marked by a dashed frame with the
/// point's icon.
PlayerTrigger& AddOfferZone(Object& parent, std::string_view name, Vec3 at, Vec2 size, std::string_view icon);

/// A box on the ground that notices the player, as high as he is.
PlayerTrigger& AddTriggerBox(Object& zone, Vec2 size);

/// A wider box round a stand, in which its bubble shows.
PlayerTrigger& AddBubbleZone(Object& parent, Vec3 at, Vec2 size);

/// Gives the point its icon and links it with its tile, whose map shows it.
void LinkOffer(AInteractBehaviour& point, std::string_view icon, Tile& tile);

/// A square card that shows a picture, facing the camera (-z), 1 unit wide.
MeshRef PictureCardMesh();

}  // namespace Quillo::Content
