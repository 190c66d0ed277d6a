#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/template.h"
#include "game/activities/achievements/collectible_type.h"

namespace Quillo::Content {

/// What is hidden about a city: a spray can, a toy cab, a die or a seashell. It is centred on its origin and about
/// 0.9 across. Each is built once.
MeshRef CollectibleMesh(CollectibleType type);

/// An object that shows that mesh.
Template<> CollectibleLook(CollectibleType type);

}  // namespace Quillo::Content
