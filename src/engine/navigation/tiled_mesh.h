#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/tile_baker.h"

#include <DetourNavMeshQuery.h>

#include <map>

namespace Quillo {

/// A point on the mesh, with the polygon that it lies in.
struct MeshPoint {
    dtPolyRef polygon;
    Vec3 position;
};

/// The polygons that lead from one point of the mesh to another.
struct Route {
    PathStatus status;
    std::vector<dtPolyRef> polygons;
    Vec3 end;
};

/// The navigation mesh itself, and the searches over it.
class TiledMesh {
public:
    static constexpr int kLongestRoute = 1024;

    TiledMesh();

    /// Bakes again the tiles whose sources have changed. What was found in those is void afterwards.
    void Update(const std::vector<Volume>& grounds, const std::vector<Volume>& obstacles);

    std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance) const;
    /// Where one would stand for a point that is meant to be on the mesh.
    std::optional<MeshPoint> Locate(Vec3 point) const;
    std::optional<Route> FindRoute(const MeshPoint& from, Vec3 to) const;
    /// The route pulled taut, with both its ends.
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

    dtNavMeshQuery* Query() const { return &m_query; }
    const dtQueryFilter* Filter() const { return &m_filter; }

private:
    using Place = std::pair<int, int>;

    void RemoveTile(Place place);

    dtNavMesh m_mesh;
    mutable dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    std::map<Place, TileSources> m_sources;
};

}  // namespace Quillo
