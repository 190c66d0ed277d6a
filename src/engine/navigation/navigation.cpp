#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

/// Agents begin to make way at this multiple of the distance at which they would touch.
constexpr float kPersonalSpace = 1.8f;

Volume VolumeOf(const NavGround& ground)
{
    const Transform& transform = ground.GetTransform();
    const Vec3 size = Vec3(ground.m_size.x, 0, ground.m_size.y) * transform.WorldScale();
    return {transform.PointToWorld(ground.m_center), LookRotation(Flat(transform.Forward())), glm::abs(size) / 2.0f};
}

}  // namespace

void Navigation::Rebuild()
{
    isRebuildDue = false;
    ++m_rebuildCount;
    std::vector<Volume> walkable;
    walkable.reserve(grounds.size());
    for (const NavGround* ground : grounds)
        walkable.push_back(VolumeOf(*ground));
    m_mesh.Update(walkable, Physics::FixedSolids(obstacleLayers));
    RemindAgents();
}

void Navigation::Clear()
{
    m_mesh.Update({}, {});
    RemindAgents();
}

void Navigation::RemindAgents()
{
    for (NavAgent* agent : agents)
        agent->OnMeshChanged();
}

void Navigation::Run(Phase phase)
{
    // Routines and tweens ask for most rebuilds, and run after the agents have walked.
    if (phase == Phase::Effects && isRebuildDue)
        Rebuild();
    else if (phase == Phase::Navigation && Time::Delta() > 0)
        WalkAgents(Time::Delta());
}

void Navigation::WalkAgents(float seconds)
{
    m_walkers.clear();
    for (NavAgent* agent : agents) {
        if (agent->Settle())
            m_walkers.push_back({agent, agent->GetTransform().Position(), agent->m_radius});
    }
    for (const Walker& walker : m_walkers)
        walker.agent->Advance(seconds, CrowdingOf(walker));
}

/// Away from its neighbours: of length 1 for one on the same spot, and fading to nothing with distance.
Vec3 Navigation::CrowdingOf(const Walker& walker) const
{
    Vec3 crowding;
    for (const Walker& other : m_walkers) {
        const Vec3 away = walker.position - other.position;
        const float range = (walker.radius + other.radius) * kPersonalSpace;
        if (LengthSquared(away) >= range * range || &other == &walker)
            continue;
        const Vec3 direction = Normalized(Flat(away));
        const Vec3 tieBreak = &walker < &other ? kRight : -kRight;
        crowding += (direction == Vec3() ? tieBreak : direction) * (1 - Length(away) / range);
    }
    return ClampLength(crowding, 1.0f);
}

}  // namespace Quillo
