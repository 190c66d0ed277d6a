/*
 * Models a square of ground on a wooden block and rings it with a shore.
 */
#include "content/scenery/slab.h"

#include "content/kit/model.h"
#include "content/scenery/outdoors.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Quillo::Content {

Object& AddSlab(Object& parent, Vec3 position, Color ground)
{
    Model model;
    model.Box({kSlabSize, 0.4f, kSlabSize}, ground).At(0, -0.2f, 0);
    // Spans -0.4 to -3.4, from the ground's underside to below the water at -2.6.
    model.Block({kSlabSize - 0.1f, 3, kSlabSize - 0.1f}, Palette::kWood).At(0, -1.9f, 0).ShadeFoot(0.3f, 3);
    Object& slab = parent.AddChild("Slab", position);
    slab.Add<MeshRenderer>(MakeMesh(model.Build()));
    AddShore(slab, Vec2(kSlabSize));
    return slab;
}

}  // namespace Quillo::Content
