#include "engine/navigation/nav_agent.h"

#include "engine/navigation/corridor.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

/// How far inside its stopping distance it aims, so that whoever waits for it to be within sees it arrive.
constexpr float kArrivalMargin = 0.03f;
/// Over this last stretch it ceases to make way, so that several agents can reach one spot.
constexpr float kFinalApproach = 1.5f;
/// An object that is this far from where the agent put it has been moved by someone else.
constexpr float kDisplacement = 0.01f;
constexpr float kSlowestTurningSpeed = 0.1f;

}  // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 target) { return Settle() && Plan(target); }

bool NavAgent::SetPath(const NavPath& path)
{
    if (path.corners.empty() || !SetDestination(path.corners.back()))
        return false;
    m_status = std::min(m_status, path.status);
    return true;
}

void NavAgent::ResetPath()
{
    m_status = PathStatus::None;
    if (m_corridor)
        m_corridor->EndHere();
}

Vec3 NavAgent::Destination() const { return HasPath() ? m_corridor->End() : GetTransform().Position(); }

float NavAgent::RemainingDistance() const { return HasPath() ? m_corridor->Length() : 0; }

void NavAgent::SetStopped(bool stopped)
{
    if (IsLive())
        m_isStopped = stopped;
}

void NavAgent::SetVelocity(Vec3 velocity)
{
    if (IsLive())
        m_velocity = Flat(velocity);
}

void NavAgent::Warp(Vec3 position)
{
    GetTransform().SetPosition(position);
    ResetPath();
    m_velocity = {};
    Settle();
}

bool NavAgent::IsOnMesh() const { return m_corridor != nullptr; }

void NavAgent::OnEnable() { GetSystem<Navigation>().agents.push_back(this); }

void NavAgent::OnDisable()
{
    std::erase(GetSystem<Navigation>().agents, this);
    m_corridor.reset();
    m_status = PathStatus::None;
    m_velocity = {};
    m_isStopped = false;
}

void NavAgent::OnMeshChanged()
{
    if (m_corridor && (m_status == PathStatus::Partial || !m_corridor->IsIntact()))
        m_corridor.reset();
    Settle();
}

bool NavAgent::Settle()
{
    if (!IsLive())
        return false;
    const Vec3 position = GetTransform().Position();
    if (m_corridor && Distance(position, m_corridor->Place().position) < kDisplacement)
        return true;

    const TiledMesh& mesh = GetSystem<Navigation>().Mesh();
    const std::optional<MeshPoint> place = mesh.Locate(position);
    m_corridor = place ? std::make_unique<Corridor>(mesh, *place) : nullptr;
    if (place)
        GetTransform().SetPosition(place->position);
    else
        m_velocity = {};
    if (!place || (HasPath() && !Plan(m_target)))
        ResetPath();
    return IsOnMesh();
}

bool NavAgent::Plan(Vec3 target)
{
    const std::optional<Route> route = GetSystem<Navigation>().Mesh().FindRoute(m_corridor->Place(), target);
    if (!route)
        return false;
    m_corridor->Follow(*route);
    m_status = route->status;
    m_target = target;
    return true;
}

void NavAgent::Advance(float seconds, Vec3 crowding)
{
    Steer(seconds, crowding);
    if (m_velocity == Vec3())
        return;

    Transform& transform = GetTransform();
    m_corridor->Move(m_velocity * seconds);
    transform.SetPosition(m_corridor->Place().position);
    if (m_turnSpeed > 0 && Length(m_velocity) > kSlowestTurningSpeed)
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(m_velocity), m_turnSpeed * seconds));
}

void NavAgent::Steer(float seconds, Vec3 crowding)
{
    const float maxChange = m_acceleration * seconds;
    const Corridor::Leg leg = HasPath() && !m_isStopped ? m_corridor->NextLeg() : Corridor::Leg{};
    const float toGo = leg.remaining - std::max(m_stoppingDistance - kArrivalMargin, 0.0f);
    if (toGo <= 1e-3f) {
        m_velocity = MoveTowards(m_velocity, Vec3(), maxChange);
        return;
    }

    // Someone dead ahead is passed on the right; a push straight back would only stall both.
    const float blocked = std::max(-Dot(crowding, leg.direction), 0.0f);
    const Vec3 right = Cross(kUp, leg.direction);
    const float swerve = Dot(crowding, right) + std::copysign(blocked, Dot(crowding, right) + 0.05f);
    const Vec3 heading = Normalized(leg.direction + right * 2.0f * swerve * Clamp01(toGo / kFinalApproach));

    // It corners harder than it speeds up, or it would swing wide and circle a near destination.
    constexpr float kCornering = 3;
    const float brakingSpeed = std::min(std::sqrt(2 * m_acceleration * toGo), toGo / seconds);
    const float ahead = Dot(m_velocity, heading);
    const Vec3 drift = MoveTowards(m_velocity - heading * ahead, Vec3(), maxChange * kCornering);
    const Vec3 velocity = heading * std::min(MoveTowards(ahead, m_speed, maxChange), brakingSpeed) + drift;
    m_velocity = ClampLength(velocity, std::max(m_speed, Length(m_velocity)));
}

}  // namespace Quillo
