#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/contact.h"

#include <memory>

namespace Quillo {

class Corridor;

/// Walks its object over the navigation mesh and makes way for other agents. While it is live it holds its object on
/// the mesh, and waits if there is none near; otherwise commands do nothing. Disabling it forgets its path.
/// The fields may be changed at any time.
class NavAgent final : public Component, public Mover {
public:
    float m_speed = 3.5f;          ///< Units per second.
    float m_acceleration = 8;      ///< Units per second squared, above 0.
    float m_turnSpeed = 540;       ///< Degrees per second towards where it goes; 0 leaves the rotation alone.
    float m_stoppingDistance = 0;  ///< It comes to rest just within this distance of its destination.
    float m_radius = 0.4f;         ///< The room that it asks of other agents.

    NavAgent();
    ~NavAgent() override;

    /// Heads for the nearest point that it can reach. False, and nothing changes, when there is no path.
    bool SetDestination(Vec3 target);
    /// Heads for the end of the path.
    bool SetPath(const NavPath& path);
    void ResetPath();
    /// The end of its path, kept after it has arrived; its own position while it has none.
    Vec3 Destination() const;
    PathStatus GetPathStatus() const { return m_status; }
    bool HasPath() const { return m_status != PathStatus::None; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// A stopped agent slows to a halt and keeps its path.
    bool IsStopped() const { return m_isStopped; }
    void SetStopped(bool stopped);
    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity);

    /// Jumps there, on to the mesh if that is near, and forgets its path. This alone moves a disabled agent too.
    void Warp(Vec3 position);
    bool IsOnMesh() const;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    void OnMeshChanged();
    /// Makes sure that it stands on the mesh where its object is. False when it cannot.
    bool Settle();
    bool Plan(Vec3 target);
    void Advance(float seconds, Vec3 crowding);
    void Steer(float seconds, Vec3 crowding);

    std::unique_ptr<Corridor> m_corridor;  ///< Null while it is off the mesh.
    Vec3 m_target;                         ///< As it was asked for, which may come within reach when the mesh grows.
    Vec3 m_velocity;
    PathStatus m_status = PathStatus::None;
    bool m_isStopped = false;
};

}  // namespace Quillo
