/*
 * Ties a limb to a trunk, or to the world, with a Bullet constraint that lives as long as this
 * object. The constructor places one frame in each body at the shared pivot and limits the angles
 * between them; the destructor takes the constraint out again.
 */
#include "engine/physics/simulation/articulation.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/rigid_body.h"
#include "engine/scene/object.h"

namespace Quillo {

Articulation::Articulation(const Joint& joint, RigidBody& limb, RigidBody* trunk, btDynamicsWorld& world)
    : m_joint(&joint), m_limb(limb), m_trunk(trunk), m_world(world), m_revisions(Revisions())
{
    const Transform& transform = joint.GetTransform();
    const Vec3 pivot = transform.PointToWorld(joint.m_anchor);
    // Turns the frame's X onto the joint's axis, so the X limits are the bend and the other two
    // the swing.
    const Quat toAxis = FromToRotation(kRight, joint.m_axis);
    const Quat base = joint.m_connected ? joint.m_connected->GetTransform().Rotation() : kNoRotation;

    btRigidBody& holder = trunk ? trunk->Native() : btTypedConstraint::getFixedBody();
    // Bullet counts frames from the centre of mass, not from the object's origin.
    const auto frameIn = [&](const btRigidBody& body, Quat rotation) {
        return body.getCenterOfMassTransform().inverseTimes(ToBullet(pivot, rotation * toAxis));
    };
    // The solver measures how the second frame must turn to meet the first, so the limb goes first.
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        limb.Native(), holder, frameIn(limb.Native(), transform.Rotation()),
        frameIn(holder, base * joint.m_restRotation), RO_XYZ);
    constraint->setAngularLowerLimit(ToBullet(glm::radians(Vec3(joint.m_minBend, -joint.m_swing, -joint.m_swing))));
    constraint->setAngularUpperLimit(ToBullet(glm::radians(Vec3(joint.m_maxBend, joint.m_swing, joint.m_swing))));

    m_constraint = std::move(constraint);
    // A limb pinned to the world still collides with everything.
    m_world.addConstraint(m_constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/trunk != nullptr);
}

Articulation::~Articulation()
{
    // The world holds a bare pointer, so this must precede the constraint's destruction.
    m_world.removeConstraint(m_constraint.get());
    // A sleeping limb would otherwise stay hanging in place.
    m_limb.Native().activate();
}

int Articulation::Revisions() const { return m_limb.Revision() + (m_trunk ? m_trunk->Revision() : 0); }

}  // namespace Quillo
