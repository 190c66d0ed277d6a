#pragma once

#include "engine/physics/joint.h"

#include <memory>

class btDynamicsWorld;
class btTypedConstraint;

namespace Quillo {

class RigidBody;

/// The solver's side of a Joint, from the pose that its bodies have now. It must not outlive them.
class Articulation {
public:
    /// Without a `trunk` the limb is pinned to the world.
    Articulation(const Joint& joint, RigidBody& limb, RigidBody* trunk, btDynamicsWorld& world);
    ~Articulation();

    const Joint* GetJoint() const { return m_joint; }
    bool Involves(const RigidBody& body) const { return &body == &m_limb || &body == m_trunk; }
    /// Whether it was made for that trunk, and for the shapes that both bodies have now.
    bool Fits(const RigidBody* trunk) const { return trunk == m_trunk && Revisions() == m_revisions; }

private:
    int Revisions() const;

    Handle<const Joint> m_joint;
    RigidBody& m_limb;
    RigidBody* m_trunk;
    btDynamicsWorld& m_world;
    int m_revisions;
    std::unique_ptr<btTypedConstraint> m_constraint;
};

}  // namespace Quillo
