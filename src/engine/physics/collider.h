#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace Quillo {

class Body;
struct ColliderProxy;

/// A solid or a trigger volume that follows its object's pose, scale, layer and activity. It belongs to the nearest
/// Body at or above its object when it is enabled; without one it stands wherever its object is put. Under a zero
/// scale it touches nothing.
///
/// The fields may be changed at any time, and count from the next physics step.
class Collider : public Component {
public:
    Vec3 m_center;
    bool m_isTrigger = false;
    float m_friction = 0.6f;  ///< 0..1. The lower of two colliders' counts.
    float m_bounce = 0;       ///< 0..1 of the speed that is kept. The higher of two colliders' counts.

    /// In the world, as its object stands now.
    Volume GetVolume() const;
    Bounds GetBounds() const { return GetVolume().GetBounds(); }
    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const { return GetVolume().ClosestPoint(point); }
    /// Null when there is none.
    Body* GetBody() const;

private:
    friend class ColliderSet;

    /// The shape about the origin, under a scale without negative parts.
    virtual Volume Shape(Vec3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    ColliderProxy* m_proxy = nullptr;
};

class BoxCollider final : public Collider {
public:
    Vec3 m_size = kOne;

    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : m_size(size) { m_center = center; }

private:
    Volume Shape(Vec3 scale) const override;
};

/// Grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float m_radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = {}) : m_radius(radius) { m_center = center; }

private:
    Volume Shape(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    float m_radius = 0.5f;
    float m_height = 2;  ///< From tip to tip.
    Axis m_axis = Axis::Y;

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Vec3 center = {}) : m_radius(radius), m_height(height)
    {
        m_center = center;
    }

private:
    Volume Shape(Vec3 scale) const override;
};

}  // namespace Quillo
