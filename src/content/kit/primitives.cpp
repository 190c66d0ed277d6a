/*
 * Builds the mesh for a primitive type on the first request and keeps it in a map local to
 * PrimitiveMesh(), so later requests for that type share the same one.
 */
#include "content/kit/primitives.h"

#include "content/kit/model.h"
#include "engine/base/log.h"

#include <map>

namespace Quillo::Content {
namespace {

MeshRef Build(PrimitiveType type)
{
    constexpr int kSides = 20;
    Model model;
    switch (type) {
    case PrimitiveType::Sphere: model.Sphere(0.5f, kWhite, kSides); break;
    case PrimitiveType::Capsule: model.Capsule(kUp * -0.5f, kUp * 0.5f, 0.5f, kWhite, kSides); break;
    case PrimitiveType::Cylinder: model.Cylinder(0.5f, 2, kWhite, kSides, kNoBevel); break;
    case PrimitiveType::Cube: model.Block(kOne, kWhite); break;
    case PrimitiveType::Plane: model.Quad(Vec2(10), kWhite); break;
    case PrimitiveType::Quad: model.Panel(Vec2(1), kWhite); break;
    default: Log::Error("There is no primitive mesh of type {}", int(type)); return nullptr;
    }
    return MakeMesh(model.Build());
}

}  // namespace

MeshRef PrimitiveMesh(PrimitiveType type)
{
    static std::map<PrimitiveType, MeshRef> built;
    MeshRef& mesh = built[type];
    // A failed build leaves null in the map, so asking for an unknown type again runs Build()
    // again and logs again.
    if (!mesh)
        mesh = Build(type);
    return mesh;
}

}  // namespace Quillo::Content
