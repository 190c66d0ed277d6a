/*
 * Keeps an agent's position and its remaining polygons in step while it walks, on top of Detour's
 * path corridor. Follow lays in a route; then, turn by turn, NextLeg gives the direction and Move
 * takes the step. Moving adds up the distance walked, and NextLeg uses that sum to decide when the
 * path is due for straightening.
 */
#include "engine/navigation/corridor.h"

#include <glm/gtc/type_ptr.hpp>

namespace Quillo {
namespace {

constexpr int kCornersAhead = 4;
constexpr int kPolygonsInOneMove = 6;
constexpr float kShortcutInterval = 0.5f;
constexpr float kShortcutRange = 20;
constexpr float kCornerGrip = 0.02f;

}  // namespace

Corridor::Corridor(const TiledMesh& mesh, const MeshPoint& start) : m_mesh(mesh)
{
    m_native.init(TiledMesh::kLongestRoute + 1);
    m_native.reset(start.polygon, glm::value_ptr(start.position));
}

MeshPoint Corridor::Place() const { return {m_native.getFirstPoly(), glm::make_vec3(m_native.getPos())}; }

Vec3 Corridor::End() const { return glm::make_vec3(m_native.getTarget()); }

bool Corridor::IsIntact() { return m_native.isValid(m_native.getPathCount(), m_mesh.Query(), m_mesh.Filter()); }

float Corridor::Length() const
{
    const std::vector<Vec3> corners = Corners();
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Distance(corners[i - 1], corners[i]);
    return length;
}

void Corridor::Follow(const Route& route)
{
    m_native.setCorridor(glm::value_ptr(route.end), route.polygons.data(), int(route.polygons.size()));
    // Infinity lets the next NextLeg straighten a new route at once, instead of after half a unit
    // of walking.
    m_sinceShortcut = kInfinity;
}

void Corridor::EndHere()
{
    // Resetting to this place shrinks the path to the polygon underfoot and puts the target there
    // too, so NextLeg finds nowhere to go.
    const MeshPoint place = Place();
    m_native.reset(place.polygon, glm::value_ptr(place.position));
}

Corridor::Leg Corridor::NextLeg()
{
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count = m_native.findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(), kCornersAhead,
                                           m_mesh.Query(), m_mesh.Filter());
    if (count == 0)
        return {{}, 0};

    // The search goes by the middles of edges, and so turns at corners of tiles where nothing is in the way.
    if (count > 1 && m_sinceShortcut > kShortcutInterval) {
        // Zeroed before the call to itself, which therefore skips this branch and goes no deeper.
        m_sinceShortcut = 0;
        m_native.optimizePathVisibility(glm::value_ptr(corners[1]), kShortcutRange, m_mesh.Query(), m_mesh.Filter());
        return NextLeg();
    }

    const Vec3 toNext = Flat(corners[0] - Place().position);
    // With the first corner 3 away and the end 4 beyond it, this gives 3 + 0 and the loop adds the
    // 4.
    Leg leg{Normalized(toNext), Quillo::Length(toNext) + Distance(corners[count - 1], End())};
    for (int i = 1; i < count; ++i)
        leg.remaining += Distance(corners[i - 1], corners[i]);
    return leg;
}

void Corridor::Move(Vec3 offset)
{
    float stride = Quillo::Length(offset);
    m_sinceShortcut += stride;

    std::array<Vec3, 3> way;
    int count = 0;
    m_mesh.Query()->findStraightPath(m_native.getPos(), m_native.getTarget(), m_native.getPath(),
                                     m_native.getPathCount(), glm::value_ptr(way[0]), nullptr, nullptr, &count,
                                     int(way.size()));
    // With fewer than three points there is no corner before the target to follow round.
    if (count < 3 || Distance(way[0], way[1]) > stride + kCornerGrip) {
        SlideTo(Place().position + offset);
        return;
    }

    // Right at a corner it keeps to the path: a hair to the wrong side, it would slide down the wrong wall.
    stride = std::max(stride - Distance(way[0], way[1]), kCornerGrip);
    // With a stride of 0.06 and the corner 0.05 away, 0.01 is left over and is raised to 0.02. Two
    // slides follow the bend, where a single straight one would cut across it.
    SlideTo(way[1]);
    SlideTo(MoveTowards(way[1], way[2], stride));
}

void Corridor::SlideTo(Vec3 goal)
{
    // Copied before the move, which edits the path in place; slots past a short path stay 0, which
    // is no polygon.
    std::array<dtPolyRef, kPolygonsInOneMove> expected{};
    std::copy_n(m_native.getPath(), std::min(m_native.getPathCount(), kPolygonsInOneMove), expected.begin());
    m_native.movePosition(glm::value_ptr(goal), m_mesh.Query(), m_mesh.Filter());

    // Past a corner on its other side, the corridor would lead back and round it.
    if (std::ranges::count(expected, m_native.getFirstPoly()) == 0) {
        m_native.optimizePathTopology(m_mesh.Query(), m_mesh.Filter());
        m_sinceShortcut = kInfinity;
    }
}

std::vector<Vec3> Corridor::Corners() const
{
    return m_mesh.Corners(Place().position, End(), {m_native.getPath(), size_t(m_native.getPathCount())});
}

}  // namespace Quillo
