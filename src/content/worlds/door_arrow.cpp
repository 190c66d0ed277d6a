#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/worlds/feature.h"
#include "engine/render/mesh_renderer.h"
#include "game/ui/displays/highlight_door.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {
namespace {

constexpr float kHangerHeight = 3.3f;  ///< Units; the arrow bobs 0.9 to 1.2 below it, just over a door's lintel.

MeshRef ArrowMesh()
{
    Model arrow;
    arrow.Cone(0.48f, 0, 0.55f, Palette::kGold, 12).Pitch(180).Glow(0.5f);
    arrow.Cylinder(0.18f, 0.6f, Palette::kGold, 10).At(0, 0.55f, 0).Glow(0.5f);
    return MakeMesh(arrow.Build());
}

/// `door at -3 1`: an arrow that bobs over that point, in front of a door, once the tile has appeared.
void BuildDoorArrow(const FeatureSite& site)
{
    static const MeshRef mesh = ArrowMesh();
    Object& hanger = site.object.AddChild("DoorArrow", {0, kHangerHeight, 0});
    Object& arrow = hanger.AddChild("Arrow");
    arrow.Add<MeshRenderer>(mesh).m_castsShadow = false;
    auto& door = hanger.Add<HighlightDoor>();
    door.m_highlightArrow = &arrow;
    door.m_associatedTile = &site.tile;
}

const Feature kDoorArrow("door", BuildDoorArrow);

}  // namespace
}  // namespace Quillo::Content
