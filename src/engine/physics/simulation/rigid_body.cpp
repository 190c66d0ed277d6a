/*
 * Keeps a Body with its object and a Bullet body in step. Offer() gathers the colliders, then
 * Push() takes over teleports, rebuilds the compound shape if it no longer fits and hands over the
 * motion; after solving, Pull() brings velocities and pose back. The previous and current poses
 * are those of the last two steps, while the shown pose is what the transform was last given, so a
 * difference from it means that the game has moved the object. Poses here are of the object's
 * origin, whereas Bullet's are of the centre of mass.
 */
#include "engine/physics/simulation/rigid_body.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.6f;  // Radians per second.
// Keeps the division by mass in PushMotion() finite for a body of no mass.
constexpr float kLightestMass = 1e-3f;
constexpr float kReachMargin = 0.3f;

// Rounding in the object tree is no movement.
bool IsSame(Vec3 a, Vec3 b) { return LengthSquared(a - b) < 1e-7f; }
// A quaternion and its negative are the same rotation, hence the sum beside the difference.
bool IsSame(Quat a, Quat b) { return std::min(glm::length(a - b), glm::length(a + b)) < 1e-4f; }

Vec3 FreeAxes(Axes frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }

/// Keeps one bad number from spreading through the solver.
Vec3 FiniteOrZero(Vec3 v) { return std::isfinite(LengthSquared(v)) ? v : Vec3(); }

}  // namespace

RigidBody::RigidBody(Body& body, btDynamicsWorld& world)
    : m_body(body),
      m_world(world),
      m_shape(std::make_unique<btCompoundShape>(false)),
      m_native(1, nullptr, m_shape.get())
{
    m_native.setUserPointer(&body);
    m_native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bullet calls the contact-added hook only if one of the two objects has this flag. Without it
    // contacts would lack the collider ids that Dynamics reads.
    m_native.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    m_native.setSleepingThresholds(kRestingSpeed, kRestingSpin);
}

RigidBody::~RigidBody() { m_world.removeRigidBody(&m_native); }

void RigidBody::Push(const ColliderSet& colliders, float seconds)
{
    // Comes first because PoseOf(), which the fitting and reshaping use, measures from the shown
    // pose.
    const bool wasMoved = AdoptTeleport();
    const bool isReshaped = !ShapeFits(colliders);
    if (isReshaped)
        Reshape(colliders);
    m_offered.clear();

    if (wasMoved || isReshaped) {
        const Vec3 center = m_current.position + m_current.rotation * m_centerOfMass;
        // This also renews the world inertia from the mass that Reshape() has set, which
        // PushMotion() needs for angular impulses.
        m_native.setCenterOfMassTransform(ToBullet(center, m_current.rotation));
        m_native.activate();
    }
    if (isReshaped)
        m_world.addRigidBody(&m_native);
    PushMotion(seconds);
}

void RigidBody::PushMotion(float seconds)
{
    const btVector3 gravity = ToBullet(m_body.m_useGravity ? Physics::kGravity : Vec3());
    // Pull() copied the solver's velocity exactly, so any difference comes from the game and wakes
    // the body.
    const bool isDisturbed = m_body.m_velocity != FromBullet(m_native.getLinearVelocity()) ||
                             m_body.m_impulse != Vec3() || gravity != m_native.getGravity() ||
                             (!m_body.m_isSleeping && !m_native.isActive());
    if (isDisturbed)
        m_native.activate();

    // Impulses are cleared as they are read, so that each counts once. An impulse of 10 on a mass
    // of 2 adds a speed of 5.
    const Vec3 velocity = m_body.m_velocity + std::exchange(m_body.m_impulse, {}) / m_mass;
    const btVector3 spinUp = m_native.getInvInertiaTensorWorld() * ToBullet(std::exchange(m_body.m_angularImpulse, {}));
    const Vec3 spin = ClampLength(m_body.m_angularVelocity + FromBullet(spinUp), m_body.m_maxAngularSpeed);
    const Vec3 moves = FreeAxes(m_body.m_frozenPosition);
    const Vec3 turns = FreeAxes(m_body.m_frozenRotation);

    m_native.setGravity(gravity);
    m_native.setLinearFactor(ToBullet(moves));
    m_native.setAngularFactor(ToBullet(turns));
    // A drag of 2 over 0.02 seconds keeps 0.96 of the speed. Clamping makes a very strong drag
    // stop the body instead of reversing it.
    m_native.setLinearVelocity(ToBullet(FiniteOrZero(velocity * moves) * Clamp01(1 - m_body.m_drag * seconds)));
    m_native.setAngularVelocity(ToBullet(FiniteOrZero(spin * turns) * Clamp01(1 - m_body.m_angularDrag * seconds)));
}

void RigidBody::Pull()
{
    m_body.m_velocity = FromBullet(m_native.getLinearVelocity());
    m_body.m_angularVelocity = FromBullet(m_native.getAngularVelocity());
    m_body.m_isSleeping = !m_native.isActive();

    // Done for a sleeping body too, so that interpolation finds both poses equal and shows no
    // movement.
    m_previous = m_current;
    if (!m_body.m_isSleeping) {
        m_current.rotation = glm::normalize(FromBullet(m_native.getOrientation()));
        m_current.position = FromBullet(m_native.getCenterOfMassPosition()) - m_current.rotation * m_centerOfMass;
    }
    Show(m_current);
}

void RigidBody::Interpolate(float fraction)
{
    // Before the first Push() the poses are still the defaults, and showing them would drag the
    // object to the origin.
    if (!m_body.m_isInterpolated || m_revision == 0)
        return;
    // Show() is about to overwrite the evidence of a teleport, so it is noted here for the next
    // Push().
    m_wasTeleported = AdoptTeleport();
    Show({Lerp(m_previous.position, m_current.position, fraction),
          Slerp(m_previous.rotation, m_current.rotation, fraction)});
}

bool RigidBody::AdoptTeleport()
{
    const Transform& transform = m_body.GetTransform();
    bool wasTeleported = std::exchange(m_wasTeleported, false);
    if (!IsSame(transform.Position(), m_shown.position)) {
        m_previous.position = m_current.position = m_shown.position = FiniteOrZero(transform.Position());
        wasTeleported = true;
    }
    if (!IsSame(transform.Rotation(), m_shown.rotation)) {
        m_previous.rotation = m_current.rotation = m_shown.rotation = transform.Rotation();
        wasTeleported = true;
    }
    return wasTeleported;
}

void RigidBody::Show(const Pose& pose)
{
    Transform& transform = m_body.GetTransform();
    if (transform.Position() != pose.position)
        transform.SetPosition(pose.position);
    if (transform.Rotation() != pose.rotation)
        transform.SetRotation(pose.rotation);
    // Read back instead of copied from the pose, as the object tree may round it and
    // AdoptTeleport() compares with what the transform returns.
    m_shown = {transform.Position(), transform.Rotation()};
}

RigidBody::Pose RigidBody::PoseOf(const ColliderProxy& proxy) const
{
    const Quat toBody = Inverse(m_shown.rotation);
    return {toBody * (proxy.volume.center - m_shown.position), toBody * proxy.volume.rotation};
}

bool RigidBody::ShapeFits(const ColliderSet& colliders) const
{
    const auto fits = [&](const Piece& piece, const ColliderProxy* proxy) {
        const Pose pose = PoseOf(*proxy);
        return piece.solid->Fits(*proxy, colliders) && Distance(pose.position, piece.pose.position) < 2e-3f &&
               Angle(pose.rotation, piece.pose.rotation) < 0.5f;
    };
    // The mass starts at 0, which no clamped mass equals, so the first Push() always reshapes and
    // thereby adds the body to the world.
    return m_mass == std::max(m_body.m_mass, kLightestMass) &&
           m_centerOfMass == m_body.m_middleOfColliders + m_body.m_centerOfMassOffset &&
           std::ranges::equal(m_pieces, m_offered, fits);
}

void RigidBody::Reshape(const ColliderSet& colliders)
{
    m_world.removeRigidBody(&m_native);
    ++m_revision;

    m_pieces.clear();
    // Stays infinite without colliders, which makes Haste() 0.
    m_thickness = kInfinity;
    Bounds extent;
    for (const ColliderProxy* proxy : m_offered) {
        const Pose pose = PoseOf(*proxy);
        m_pieces.push_back({std::make_unique<Solid>(*proxy, colliders), pose});
        m_thickness = std::min(m_thickness, proxy->volume.Thickness());
        extent.Grow(Volume{pose.position, pose.rotation, proxy->volume.halfExtents, proxy->volume.radius}.GetBounds());
    }
    m_body.m_middleOfColliders = extent.IsEmpty() ? Vec3() : extent.Center();
    m_centerOfMass = m_body.m_middleOfColliders + m_body.m_centerOfMassOffset;

    m_shape = std::make_unique<btCompoundShape>(false);
    // The compound's origin is Bullet's centre of mass, so the pieces are shifted by it.
    for (const Piece& piece : m_pieces)
        m_shape->addChildShape(ToBullet(piece.pose.position - m_centerOfMass, piece.pose.rotation),
                               &piece.solid->Shape());
    m_native.setCollisionShape(m_shape.get());

    // It turns like a solid box of its size. A floor under that size keeps thin limbs from whirling.
    constexpr float kSmallestSize = 0.25f;
    const Vec3 size = extent.IsEmpty() ? kOne : glm::max(extent.Size(), kSmallestSize);
    m_mass = std::max(m_body.m_mass, kLightestMass);
    // Gives y² + z², x² + z² and x² + y²: for a size of (1, 2, 3) and a mass of 12 that is 14 -
    // (1, 4, 9) = (13, 10, 5).
    m_native.setMassProps(m_mass, ToBullet((LengthSquared(size) - size * size) * m_mass / 12.0f));
}

Bounds RigidBody::Reach(float seconds) const
{
    btVector3 min;
    btVector3 max;
    m_native.getAabb(min, max);
    // The margin goes on all sides, whatever the direction of movement: a speed of 5 over 0.02
    // seconds gives 0.3 + 0.1 = 0.4.
    const float margin = kReachMargin + m_native.getLinearVelocity().length() * seconds;
    return {FromBullet(min) - margin, FromBullet(max) + margin};
}

}  // namespace Quillo
