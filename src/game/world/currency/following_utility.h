#pragma once

#include "engine/scene/transform.h"

namespace Quillo {

/// A point that follows an object, or stays fixed: either end of a flight. Once the object is gone it stays where it
/// was last read. The offset only counts while an object is followed.
class FollowingUtility {
public:
    FollowingUtility() = default;
    FollowingUtility(Vec3 position) : m_followPosition(position) {}
    FollowingUtility(const Transform& transform, Vec3 offset = {}) : FollowingUtility(&transform, offset) {}

    FollowingUtility(const Transform* transform, Vec3 offset = {})
        : m_transformToFollow(transform),
          m_followOffset(offset),
          m_followPosition(transform ? transform->Position() + offset : offset)
    {
    }

    /// The same point with another offset.
    FollowingUtility(const FollowingUtility& other, Vec3 offset) : FollowingUtility(other) { m_followOffset = offset; }

    Vec3 GetPosition() const
    {
        if (m_transformToFollow)
            m_followPosition = m_transformToFollow->Position() + m_followOffset;
        return m_followPosition;
    }

private:
    Handle<const Transform> m_transformToFollow;
    Vec3 m_followOffset{};
    mutable Vec3 m_followPosition{};
};

}  // namespace Quillo
