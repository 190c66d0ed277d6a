#pragma once

#include "engine/physics/simulation/solid.h"

#include <btBulletDynamicsCommon.h>

namespace Quillo {

/// The solver's side of a Body that is live and not kinematic.
class RigidBody {
public:
    RigidBody(Body& body, btDynamicsWorld& world);
    ~RigidBody();

    Body& GetBody() const { return m_body; }
    btRigidBody& Native() { return m_native; }
    /// Changes whenever the shape or the centre of mass does.
    int Revision() const { return m_revision; }

    /// Names a collider of its shape for the next Push().
    void Offer(const ColliderProxy& proxy) { m_offered.push_back(&proxy); }
    /// Tells the solver what the game has done to the body since the last step.
    void Push(const ColliderSet& colliders, float seconds);
    /// Tells the body and its object what the step has done.
    void Pull();

    /// Puts an interpolated body's object that far between its last two steps.
    void Interpolate(float fraction);

    /// Around whatever it might touch within that time.
    Bounds Reach(float seconds) const;
    /// How many times its own half thickness it moves in that time.
    float Haste(float seconds) const { return m_native.getLinearVelocity().length() * seconds / m_thickness; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation = kNoRotation;
    };

    struct Piece {
        std::unique_ptr<Solid> solid;
        Pose pose;  ///< Along the body's axes, from its object.
    };

    /// Takes over the position or rotation that the game has given the object. True if there was one.
    bool AdoptTeleport();
    void Show(const Pose& pose);
    Pose PoseOf(const ColliderProxy& proxy) const;
    bool ShapeFits(const ColliderSet& colliders) const;
    void Reshape(const ColliderSet& colliders);
    void PushMotion(float seconds);

    Body& m_body;
    btDynamicsWorld& m_world;
    std::vector<const ColliderProxy*> m_offered;
    std::vector<Piece> m_pieces;
    std::unique_ptr<btCompoundShape> m_shape;
    btRigidBody m_native;

    Pose m_previous;
    Pose m_current;
    Pose m_shown;
    Vec3 m_centerOfMass;
    float m_mass = 0;
    float m_thickness = kInfinity;
    int m_revision = 0;
    bool m_wasTeleported = false;  ///< Seen while interpolating, and not yet pushed.
};

}  // namespace Quillo
