/*
 * Builds each collider's world volume afresh from its fields and its object's pose, and signs it
 * in and out of the physics world's set.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/collider_set.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/object.h"

namespace Quillo {

Volume Collider::GetVolume() const
{
    const Transform& transform = GetTransform();
    Volume volume = Shape(glm::abs(transform.WorldScale()));
    volume.center = transform.PointToWorld(m_center);
    // The shape's own turn, which lays a capsule along its axis, comes before the object's.
    volume.rotation = transform.Rotation() * volume.rotation;
    return volume;
}

Body* Collider::GetBody() const { return GetObject().FindInParents<Body>(); }

void Collider::OnEnable() { GetSystem<PhysicsWorld>().Colliders().Add(*this); }

void Collider::OnDisable() { GetSystem<PhysicsWorld>().Colliders().Remove(*this); }

Volume BoxCollider::Shape(Vec3 scale) const { return {.halfExtents = glm::abs(m_size) * scale / 2.0f}; }

Volume SphereCollider::Shape(Vec3 scale) const { return {.radius = m_radius * std::max({scale.x, scale.y, scale.z})}; }

Volume CapsuleCollider::Shape(Vec3 scale) const
{
    constexpr float kSin45 = 0.70710678f;
    // Quarter turns that take the upright capsule onto X or Z; its ends are alike, so the sign is
    // irrelevant.
    constexpr std::array kFromUpright{Quat{kSin45, 0, 0, kSin45}, kNoRotation, Quat{kSin45, kSin45, 0, 0}};

    const int along = int(m_axis);
    const float radius = m_radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Height 2 and radius 0.5 leave 0.5; a height below the diameter leaves a sphere.
    const float halfLength = std::max(m_height * scale[along] / 2 - radius, 0.0f);
    return {.rotation = kFromUpright[along], .halfExtents = kUp * halfLength, .radius = radius};
}

}  // namespace Quillo
