/*
 * Gives other code plain functions over the Navigation system and its mesh, and keeps each ground
 * in that system's list while it is enabled.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/navigation.h"

namespace Quillo {

void NavGround::OnEnable() { GetSystem<Navigation>().grounds.push_back(this); }

void NavGround::OnDisable() { std::erase(GetSystem<Navigation>().grounds, this); }

namespace NavMesh {

// Only raises a flag, which Navigation acts on in its Effects phase. Rebuild lowers it, so
// RebuildNow also settles a waiting request.
void RequestRebuild() { GetSystem<Navigation>().isRebuildDue = true; }

void RebuildNow() { GetSystem<Navigation>().Rebuild(); }

void Clear() { GetSystem<Navigation>().Clear(); }

int RebuildCount() { return GetSystem<Navigation>().RebuildCount(); }

void SetObstacleLayers(LayerMask layers) { GetSystem<Navigation>().obstacleLayers = layers; }

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance)
{
    const std::optional<MeshPoint> nearest = GetSystem<Navigation>().Mesh().Nearest(point, maxDistance);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavPath FindPath(Vec3 from, Vec3 to)
{
    const TiledMesh& mesh = GetSystem<Navigation>().Mesh();
    const std::optional<MeshPoint> start = mesh.Locate(from);
    // A start that cannot be placed on the mesh skips the search and ends in the same empty path
    // as a missing route.
    const std::optional<Route> route = start ? mesh.FindRoute(*start, to) : std::nullopt;
    if (!route)
        return {};
    return {route->status, mesh.Corners(start->position, route->end, route->polygons)};
}

}  // namespace NavMesh
}  // namespace Quillo
