#include "engine/navigation/corridor.h"

#include <glm/gtc/type_ptr.hpp>

namespace Quillo {
namespace {

constexpr int kCornersAhead = 4;
constexpr float kShortcutInterval = 0.5f;
constexpr float kShortcutRange = 20;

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
    const std::vector<Vec3> corners =
        m_mesh.Corners(Place().position, End(), {m_native.getPath(), size_t(m_native.getPathCount())});
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Distance(corners[i - 1], corners[i]);
    return length;
}

void Corridor::Follow(const Route& route)
{
    m_native.setCorridor(glm::value_ptr(route.end), route.polygons.data(), int(route.polygons.size()));
    m_sinceShortcut = kInfinity;
}

void Corridor::EndHere()
{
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
        m_sinceShortcut = 0;
        m_native.optimizePathVisibility(glm::value_ptr(corners[1]), kShortcutRange, m_mesh.Query(), m_mesh.Filter());
        return NextLeg();
    }

    const Vec3 toNext = Flat(corners[0] - Place().position);
    Leg leg{Normalized(toNext), Quillo::Length(toNext) + Distance(corners[count - 1], End())};
    for (int i = 1; i < count; ++i)
        leg.remaining += Distance(corners[i - 1], corners[i]);
    return leg;
}

void Corridor::Move(Vec3 offset)
{
    const Vec3 goal = Place().position + offset;
    m_native.movePosition(glm::value_ptr(goal), m_mesh.Query(), m_mesh.Filter());
    m_sinceShortcut += Quillo::Length(offset);
}

}  // namespace Quillo
