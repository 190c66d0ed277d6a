/*
 * Turns the grounds and obstacles around one square into a Detour tile. BakeTile() lays the
 * grounds as thin spans in a Recast height field, draws the walkable area in from its edges,
 * carves the obstacles out of it, traces the rest into triangles and hands these to the mesh. All
 * of this happens on a square widened by a border, so that neighbouring tiles see the same
 * surroundings along their common edge. Between calls nothing is kept but the tile in the mesh.
 */
#include "engine/navigation/tile_baker.h"

#include "engine/base/check.h"
#include "engine/base/saturate.h"
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

namespace Quillo {
namespace {

// Has to divide both kNavTileSize and kNavTileBorder evenly, as the counts of cells below are cut
// to whole numbers and tiles would otherwise not meet.
constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 1.0f / 32;
// From here to kHighest there are 232 * 32 = 7424 steps of kCellHeight, which fits the 13 bits
// that Recast has for a span's height.
constexpr float kLowest = -32;
constexpr float kHighest = 200;
constexpr float kHeadroom = 1.6f;
constexpr float kHighestStep = 0.35f;
/// How far an outline may stray from the cells, in cells.
constexpr float kOutlineError = 0.9f;
/// Triangles. Merging them into larger polygons takes most of a tile's time where obstacles crowd the outline, and
/// buys the searches little.
constexpr int kCornersOfAPolygon = 3;

// 1 / 0.25 = 4 cells on each side, which makes the grid 32 + 2 * 4 = 40 cells wide.
constexpr int kBorderCells = int(kNavTileBorder / kCellSize);
constexpr int kCells = int(kNavTileSize / kCellSize) + 2 * kBorderCells;
const int kClearanceCells = RoundToInt(NavMesh::kClearance / kCellSize);
// Cut down to whole cells: 1.6 * 32 = 51.2 becomes 51, and the step's 11.2 becomes 11.
constexpr int kHeadroomCells = int(kHeadroom / kCellHeight);
constexpr int kStepCells = int(kHighestStep / kCellHeight);

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) { Check(succeeded, "a tile of the navigation mesh could not be built"); }

/// The cells of one tile with its border.
struct Grid {
    Vec3 min;

    Vec3 Max() const { return {min.x + kCells * kCellSize, kHighest, min.z + kCells * kCellSize}; }

    /// Calls `visit` with the column, the row and the middle of each cell under `bounds`.
    template <class Visitor>
    void ForEachCell(const Bounds& bounds, Visitor visit) const
    {
        // Bounds that lie wholly outside are clamped onto the outermost cells and still visit
        // them, so a visitor has to test the distance itself.
        const glm::ivec3 first = glm::clamp((bounds.min - min) / kCellSize, 0.0f, kCells - 1.0f);
        const glm::ivec3 last = glm::clamp((bounds.max - min) / kCellSize, 0.0f, kCells - 1.0f);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x)
                visit(x, z, Flat(min) + Vec3(float(x) + 0.5f, 0, float(z) + 0.5f) * kCellSize);
        }
    }
};

void Lay(rcContext& context, rcHeightfield& field, const Grid& grid, const Volume& ground)
{
    // Closes the seam where two grounds meet in the middle of a cell.
    constexpr float kOverlap = 0.01f;
    const float height = ground.center.y;
    // The ground at height 0 gets the top 32 * 32 = 1024. The clamp to one above kLowest keeps
    // `top - 1` from wrapping below zero.
    const auto top = uint16_t(std::round((std::clamp(height, kLowest + 1, kHighest) - kLowest) / kCellHeight));
    grid.ForEachCell(ground.GetBounds(), [&](int x, int z, Vec3 middle) {
        if (ground.DistanceTo(middle + kUp * height) < kOverlap)
            Require(rcAddSpan(&context, field, x, z, top - 1, top, RC_WALKABLE_AREA, 1));
    });
}

// Tests the true distance to the obstacle instead of filling cells with it, so a round or turned
// obstacle keeps its outline.
void Carve(rcCompactHeightfield& field, const Grid& grid, const Volume& obstacle)
{
    const Bounds bounds = obstacle.GetBounds();
    grid.ForEachCell(obstacle.Inflated(NavMesh::kClearance).GetBounds(), [&](int x, int z, Vec3 middle) {
        const rcCompactCell& cell = field.cells[x + z * field.width];
        for (unsigned i = cell.index; i < cell.index + cell.count; ++i) {
            // Over a floor at 0 only what lies between 0.35 and 1.6 blocks: a lower obstacle is
            // stepped over, a higher one is walked under.
            const float knee = kLowest + float(field.spans[i].y) * kCellHeight + kHighestStep;
            const float head = knee - kHighestStep + kHeadroom;
            // Measures from the height within that range that is nearest to the obstacle's middle.
            // For a middle at 3 above a floor at 0 that is 1.6.
            middle.y = std::clamp(obstacle.center.y, knee, head);
            if (bounds.max.y > knee && bounds.min.y < head && obstacle.DistanceTo(middle) < NavMesh::kClearance)
                field.areas[i] = RC_NULL_AREA;
        }
    });
}

Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const Grid& grid, const TileSources& sources)
{
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Vec3 max = grid.Max();
    Require(rcCreateHeightfield(&context, *field, kCells, kCells, glm::value_ptr(grid.min), glm::value_ptr(max),
                                kCellSize, kCellHeight));
    for (const Volume& ground : sources.grounds)
        Lay(context, *field, grid, ground);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *field, *cells));
    // Keeps the clearance from the edges of the ground. Obstacles are carved afterwards because
    // Carve() adds their clearance itself; eroding later would count it twice.
    Require(rcErodeWalkableArea(&context, kClearanceCells, *cells));
    for (const Volume& obstacle : sources.obstacles)
        Carve(*cells, grid, obstacle);
    return cells;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& cells)
{
    // In cells: 8 of them are half a square metre. Recast drops smaller regions, except those that
    // reach the border, since they may go on in the next tile.
    constexpr int kSmallestIsland = 8;
    // Also in cells, 20 by 20: regions below this are merged with a neighbour where possible.
    constexpr int kSmallestUnmergedRegion = 400;
    // The regions grow from this distance field, so it must be built first.
    Require(rcBuildDistanceField(&context, cells));
    Require(rcBuildRegions(&context, cells, kBorderCells, kSmallestIsland, kSmallestUnmergedRegion));

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, cells, kOutlineError, /*maxEdgeLen=*/0, *outlines));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the mesh stays at no polygons, which tells BakeTile() to add no tile.
    if (outlines->nconts > 0)
        Require(rcBuildPolyMesh(&context, *outlines, kCornersOfAPolygon, *polygons));
    return polygons;
}

void AddTile(dtNavMesh& mesh, Int2 place, const rcPolyMesh& polygons)
{
    // Detour's default filter passes over polygons whose flags are all zero, so each one needs
    // some flag.
    const std::vector<uint16_t> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = walkable.data();
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.tileX = place.x;
    tile.tileY = place.y;
    // Recast has already taken the border off these bounds: the tile at (1, 0) covers x from 8 to
    // 16, though its grid ran from 7 to 17.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.walkableHeight = kHeadroom;
    tile.walkableRadius = NavMesh::kClearance;
    tile.walkableClimb = kHighestStep;
    tile.cs = kCellSize;
    tile.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    const bool isAdded = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added. After a failure it is
    // still ours to free, before Require() reports it.
    if (!isAdded)
        dtFree(data);
    Require(isAdded);
}

}  // namespace

void BakeTile(dtNavMesh& mesh, Int2 place, const TileSources& sources)
{
    const Vec2 corner = Vec2(place) * kNavTileSize - kNavTileBorder;
    rcContext context(/*logs=*/false);
    const Owned<rcCompactHeightfield> cells = FindWalkableCells(context, {{corner.x, kLowest, corner.y}}, sources);
    const Owned<rcPolyMesh> polygons = TracePolygons(context, *cells);
    if (polygons->npolys > 0)
        AddTile(mesh, place, *polygons);
}

}  // namespace Quillo
