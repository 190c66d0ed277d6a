/*
 * Builds the Bullet shape for a collider and records the properties it was built from, so that
 * Fits() can tell when a new one is needed. The constructor stores the object's own address in the
 * shape for Of() to read back, so a Solid must stay where it was constructed.
 */
#include "engine/physics/simulation/solid.h"

#include "engine/physics/simulation/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Quillo {
namespace {

Vec4 DimensionsOf(const Volume& volume) { return {volume.halfExtents, volume.radius}; }

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume)
{
    if (volume.radius == 0)
        return std::make_unique<btBoxShape>(ToBullet(volume.halfExtents));
    if (volume.halfExtents.y == 0)
        return std::make_unique<btSphereShape>(volume.radius);
    // Bullet measures a capsule's height between the centres of its caps: a half extent of 0.5 and
    // a radius of 0.3 give 1 here, and 1.6 overall.
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.halfExtents.y);
}

}  // namespace

Solid::Solid(const ColliderProxy& proxy, const ColliderSet& colliders)
    : m_shape(MakeShape(proxy.volume)),
      m_id(proxy.id),
      m_dimensions(DimensionsOf(proxy.volume)),
      m_layer(proxy.layer),
      m_layersMet(colliders.LayersMet(proxy.layer)),
      m_friction(proxy.collider->m_friction),
      m_bounce(proxy.collider->m_bounce)
{
    m_shape->setUserPointer(this);
}

Solid::~Solid() = default;

const Solid* Solid::Of(const btCollisionShape& shape) { return static_cast<const Solid*>(shape.getUserPointer()); }

bool Solid::Fits(const ColliderProxy& proxy, const ColliderSet& colliders) const
{
    // Position and rotation are left out, as they belong to the collision object.
    return proxy.id == m_id && Distance(DimensionsOf(proxy.volume), m_dimensions) < 1e-4f && proxy.layer == m_layer &&
           colliders.LayersMet(m_layer) == m_layersMet && proxy.collider->m_friction == m_friction &&
           proxy.collider->m_bounce == m_bounce;
}

}  // namespace Quillo
