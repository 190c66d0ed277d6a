/*
 * Keeps a Detour mesh in step with the grounds and obstacles, tile by tile, and searches it.
 * Update() sorts the volumes into the tiles they can affect, compares that with what each tile was
 * last baked from, and replaces only those that differ. Searches go from a point to a polygon,
 * from there to a chain of polygons, and last to the corners of a path. They share one query
 * object whose node pool a path search overwrites, so searches must not run at the same time.
 */
#include "engine/navigation/tiled_mesh.h"

#include "engine/base/check.h"

#include <glm/gtc/type_ptr.hpp>

namespace Quillo {
namespace {

// A polygon's reference holds its tile's and its own number in 22 bits, and leaves Detour the 10 that it needs to
// tell a rebuilt tile from the one before.
constexpr int kMaxTiles = 4096;
// Doubling this or kMaxTiles would leave only 9 bits for telling tiles apart, and Detour's init()
// refuses fewer than 10.
constexpr int kMaxPolygonsInTile = 1024;  ///< Triangles: a cluttered square has about 60.
// A path search that runs out of nodes ends with the best partial path it has.
constexpr int kMaxSearchNodes = 16384;
/// Nothing beyond this distance from the origin is mapped.
constexpr float kWorldRadius = 2000;

template <class Visitor>
void ForEachTileNear(const Volume& volume, Visitor visit)
{
    // Widened by the border, as a tile also looks that far beyond its square: bounds from 0.5 to 3
    // become -0.5 to 4 and touch the tiles -1 and 0.
    const Bounds bounds = volume.Inflated(kNavTileBorder).GetBounds();
    // Rounds down, not towards zero, or -0.5 would land in tile 0. The clamp keeps places within
    // -250..250.
    const glm::ivec3 first = glm::floor(glm::clamp(bounds.min, -kWorldRadius, kWorldRadius) / kNavTileSize);
    const glm::ivec3 last = glm::floor(glm::clamp(bounds.max, -kWorldRadius, kWorldRadius) / kNavTileSize);
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x)
            visit(std::pair(x, z));
    }
}

}  // namespace

TiledMesh::TiledMesh()
{
    const dtNavMeshParams grid{{0, 0, 0}, kNavTileSize, kNavTileSize, kMaxTiles, kMaxPolygonsInTile};
    // The query keeps the address of the mesh, which must be initialised first and stay where it
    // is.
    Check(dtStatusSucceed(m_mesh.init(&grid)) && dtStatusSucceed(m_query.init(&m_mesh, kMaxSearchNodes)),
          "the navigation mesh could not be made");
}

void TiledMesh::Update(const std::vector<Volume>& grounds, const std::vector<Volume>& obstacles)
{
    std::map<Place, TileSources> sources;
    for (const Volume& ground : grounds)
        ForEachTileNear(ground, [&](Place place) { sources[place].grounds.push_back(ground); });
    for (const Volume& obstacle : obstacles) {
        ForEachTileNear(obstacle, [&](Place place) {
            // Grounds went in first, so a place that is missing here has nothing to walk on and
            // needs no tile.
            if (const auto tile = sources.find(place); tile != sources.end())
                tile->second.obstacles.push_back(obstacle);
        });
    }

    for (const auto& [place, old] : m_sources) {
        if (!sources.contains(place))
            RemoveTile(place);
    }
    for (const auto& [place, fresh] : sources) {
        // A new place gets empty sources here, which differ from `fresh` with its one ground or
        // more. Order counts too: the same volumes in another order bake the tile again.
        if (fresh != m_sources[place]) {
            // Detour refuses to add a tile where there is one already.
            RemoveTile(place);
            BakeTile(m_mesh, {place.first, place.second}, fresh);
        }
    }
    m_sources = std::move(sources);
}

void TiledMesh::RemoveTile(Place place)
{
    // There is no tile where the last bake found nothing walkable.
    if (const dtTileRef tile = m_mesh.getTileRefAt(place.first, place.second, 0))
        m_mesh.removeTile(tile, nullptr, nullptr);
}

std::optional<MeshPoint> TiledMesh::Nearest(Vec3 point, float maxDistance) const
{
    // Written as a negation so that a point with NaN in it is turned away as well.
    if (!(Length(point) < kWorldRadius))
        return std::nullopt;
    const Vec3 reach(std::min(maxDistance, kWorldRadius));
    MeshPoint found{};
    m_query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(reach), &m_filter, &found.polygon,
                            glm::value_ptr(found.position));
    // The search covers a box, whose corners lie farther off than `maxDistance`: for 0.5 they are
    // 0.87 away.
    return found.polygon && Distance(found.position, point) <= maxDistance ? std::optional(found) : std::nullopt;
}

std::optional<MeshPoint> TiledMesh::Locate(Vec3 point) const
{
    // Most points are on the mesh, and a narrow search is much the cheaper.
    constexpr float kNear = 0.5f;
    constexpr float kFar = 4;
    const std::optional<MeshPoint> near = Nearest(point, kNear);
    return near ? near : Nearest(point, kFar);
}

std::optional<Route> TiledMesh::FindRoute(const MeshPoint& from, Vec3 to) const
{
    const std::optional<MeshPoint> goal = Locate(to);
    if (!goal)
        return std::nullopt;

    std::array<dtPolyRef, kLongestRoute> polygons;
    int count = 0;
    m_query.findPath(from.polygon, goal->polygon, glm::value_ptr(from.position), glm::value_ptr(goal->position),
                     &m_filter, polygons.data(), &count, kLongestRoute);
    // Happens when `from` names a polygon of a tile that has since been replaced.
    if (count == 0)
        return std::nullopt;

    Route route{PathStatus::Complete, {polygons.begin(), polygons.begin() + count}, goal->position};
    // An unreachable goal yields the way to the polygon closest to it, and a route that is too
    // long is cut off. Either way the end moves to the last polygon's point nearest the goal.
    if (route.polygons.back() != goal->polygon) {
        route.status = PathStatus::Partial;
        m_query.closestPointOnPoly(route.polygons.back(), glm::value_ptr(goal->position), glm::value_ptr(route.end),
                                   nullptr);
    }
    return route;
}

std::vector<Vec3> TiledMesh::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const
{
    // Room for both ends and a corner per polygon. An empty route finds nothing and returns no
    // corners.
    std::vector<Vec3> corners(polygons.size() + 2);
    int count = 0;
    m_query.findStraightPath(glm::value_ptr(from), glm::value_ptr(to), polygons.data(), int(polygons.size()),
                             glm::value_ptr(corners[0]), nullptr, nullptr, &count, int(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace Quillo
