/*
 * Works out world poses from local ones when they are read. A setter only marks the object and
 * everything below it stale; the next world read resolves the ancestors first and then the object.
 * World setters convert their argument into the parent's space and go through the local setters,
 * which do the marking.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace Quillo {

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(m_parent ? static_cast<Transform*>(m_parent)->PointToLocal(position, m_localPosition) : position);
}

void Transform::SetRotation(Quat rotation)
{
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetForward(Vec3 direction, Vec3 up)
{
    if (Normalized(direction) != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

bool Transform::IsWithin(const Transform& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Transform::Resolve() const
{
    m_localToWorld = Compose(m_localPosition, m_localRotation, m_localScale);
    m_rotation = m_localRotation;
    m_scale = m_localScale;
    if (m_parent) {
        const Transform& parent = static_cast<const Transform*>(m_parent)->Resolved();
        m_localToWorld = parent.m_localToWorld * m_localToWorld;
        m_rotation = parent.m_rotation * m_rotation;
        m_scale *= parent.m_scale;
    }
    // Counts resolves and not moves: three moves before one read raise it by one.
    ++m_poseVersion;
    m_isStale = false;
}

void Transform::MarkTreeStale()
{
    m_isStale = true;
    // A child that is stale already ends the walk there, as all below it is stale too.
    for (Transform* child : m_children)
        child->MarkMoved();
}

Vec3 Transform::PointToLocal(Vec3 world, Vec3 whereFlattened) const
{
    // Level by level and not through an inverse matrix, which one zero scale would fill with infinities.
    const Transform* parent = m_parent;
    const Vec3 inParent =
        parent ? parent->PointToLocal(world, m_localPosition + m_localRotation * (m_localScale * whereFlattened))
               : world;
    Vec3 local = Inverse(m_localRotation) * (inParent - m_localPosition);
    // With a local position of 4 and a scale of 2, the parent's 10 becomes (10 - 4) / 2 = 3; with
    // a scale of 0 the caller's value stands.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = std::abs(m_localScale[axis]) > 1e-9f ? local[axis] / m_localScale[axis] : whereFlattened[axis];
    return local;
}

}  // namespace Quillo
