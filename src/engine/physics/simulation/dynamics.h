#pragma once

#include "engine/physics/simulation/collider_set.h"

#include <map>

namespace Quillo {

class Articulation;
class RigidBody;
class Scenery;

/// Two solid colliders that have begun to touch, as the first of them sees it.
struct Impact {
    ColliderId first;
    ColliderId second;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

/// Moves the bodies that are live and not kinematic.
class Dynamics {
public:
    explicit Dynamics(const ColliderSet& colliders);
    ~Dynamics();

    /// Both may be repeated.
    void Add(Body& body);
    void Remove(Body& body);

    /// The colliders must be in sync. Returns the new impacts.
    std::vector<Impact> Step(float seconds);
    /// 1 puts the interpolated bodies back where they really are.
    void Interpolate(float fraction);

private:
    struct Solver;
    using Pair = std::pair<ColliderId, ColliderId>;

    void PushBodies(float seconds);
    void LendScenery(float seconds);
    void WakeBodiesAt(const Bounds& bounds);
    void Articulate();
    int SubstepsFor(float seconds) const;
    void Solve(float seconds, std::map<Pair, Impact>& touching);

    const ColliderSet& m_colliders;
    std::unique_ptr<Solver> m_solver;
    std::unique_ptr<Scenery> m_scenery;
    std::vector<std::unique_ptr<RigidBody>> m_bodies;  ///< Parents first, since moving one moves its children.
    std::vector<std::unique_ptr<Articulation>> m_articulations;
    std::map<Pair, Impact> m_touching;
};

}  // namespace Quillo
