#pragma once

#include "engine/render/mesh.h"
#include "game/world/tasks/tool_type.h"

namespace Quillo::Content {

/// As the right hand holds it: the fist round the origin, the arm above it and the thumb ahead. Built once.
const MeshRef& ToolMesh(ToolType tool);

}  // namespace Quillo::Content
