#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

#include <vector>

namespace Quillo {

class Object;

/// What a re-parented object keeps.
enum class Keep { WorldPose, LocalPose };

/// The pose of an object and its place in the tree. Every Transform is an Object: hold the former where only the
/// pose matters. World values are worked out when they are read.
class Transform : public Tracked {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject();
    const Object& GetObject() const;

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }

    void SetLocalPosition(Vec3 position) { m_localPosition = position, MarkMoved(); }
    void SetLocalRotation(Quat rotation) { m_localRotation = rotation, MarkMoved(); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { m_localScale = scale, MarkMoved(); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Resolved().m_rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales above; exact only while no scaled parent holds a turned child.
    Vec3 WorldScale() const { return Resolved().m_scale; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    const Mat4& LocalToWorld() const { return Resolved().m_localToWorld; }

    /// Along an axis that a parent has scaled to zero, the local position stays as it is.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// A zero direction keeps the rotation.
    void SetForward(Vec3 direction, Vec3 up = kUp);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetForward(point - Position(), up); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees)
    {
        // A product of rotations is off unit length only by rounding, which one Newton step mends without a square
        // root.
        const float mend = 1.5f - 0.5f * glm::dot(m_localRotation, m_localRotation);
        SetLocalRotation(m_localRotation * mend * FromEuler(degrees));
    }

    Vec3 PointToWorld(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const { return PointToLocal(world, Vec3(0)); }
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    /// Differs from its last value whenever the world pose may have changed: for whoever caches something by it.
    uint32_t PoseVersion() const { return Resolved().m_poseVersion; }

    Object* Parent() const { return m_parent; }
    /// In sibling order. Copy the list before a walk that may change it.
    const std::vector<Object*>& Children() const { return m_children; }
    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;

protected:
    Transform() = default;
    ~Transform() = default;

    void MarkMoved()
    {
        if (!m_isStale)
            MarkTreeStale();
    }

    Object* m_parent = nullptr;
    std::vector<Object*> m_children;

private:
    const Transform& Resolved() const
    {
        if (m_isStale)
            Resolve();
        return *this;
    }

    void Resolve() const;
    void MarkTreeStale();
    Vec3 PointToLocal(Vec3 world, Vec3 whereFlattened) const;

    Vec3 m_localPosition;
    Quat m_localRotation = kNoRotation;
    Vec3 m_localScale = kOne;

    mutable bool m_isStale = true;  ///< Holds for all descendants whenever it holds here.
    mutable uint32_t m_poseVersion = 0;
    mutable Quat m_rotation;
    mutable Vec3 m_scale;
    mutable Mat4 m_localToWorld;
};

}  // namespace Quillo
