#pragma once

#include "engine/base/math.h"

#include <optional>

namespace Quillo {

/// Everything within `radius` of a box. That one form is a box (no radius), a sphere (no extents) or a capsule (an
/// extent along y alone), which are the only three that Overlaps() knows.
struct Volume {
    Vec3 center;
    Quat rotation = kNoRotation;
    Vec3 halfExtents;
    float radius = 0;

    bool operator==(const Volume&) const = default;

    /// Half its width where it is thinnest.
    float Thickness() const { return radius + std::min({halfExtents.x, halfExtents.y, halfExtents.z}); }
    /// Scaled to nothing, or not made of numbers.
    bool IsEmpty() const;
    Bounds GetBounds() const;
    Volume Inflated(float margin) const { return {center, rotation, halfExtents, radius + margin}; }

    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// 0 inside.
    float DistanceTo(Vec3 point) const;
    bool Overlaps(const Volume& other) const;

    struct Entry {
        float distance;
        Vec3 normal;
    };

    /// Where a ray of unit direction comes in. Nothing for one that starts inside.
    std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const;
};

}  // namespace Quillo
