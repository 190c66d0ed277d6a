#pragma once

#include "engine/render/mesh.h"

namespace Quillo::Content {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// A plain white shape about the origin, built once. An unknown type is logged, and gives no mesh.
MeshRef PrimitiveMesh(PrimitiveType type);

}  // namespace Quillo::Content
