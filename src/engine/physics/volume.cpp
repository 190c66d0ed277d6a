#include "engine/physics/volume.h"

namespace Quillo {
namespace {

constexpr float kTouching = 1e-4f;

bool IsBox(const Volume& volume) { return volume.radius == 0; }

/// The way to `point` from the box at the volume's heart.
Vec3 FromCore(const Volume& volume, Vec3 point)
{
    const Vec3 local = Inverse(volume.rotation) * (point - volume.center);
    return volume.rotation * (local - glm::clamp(local, -volume.halfExtents, volume.halfExtents));
}

/// Boxes are apart only if they are so along a face's normal or across an edge of each.
bool BoxesOverlap(const Volume& a, const Volume& b)
{
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        const float reach = Dot(glm::abs(axis * axesA), a.halfExtents) + Dot(glm::abs(axis * axesB), b.halfExtents);
        return std::abs(Dot(b.center - a.center, axis)) > reach + 1e-6f;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(Cross(axesA[i], axesB[j])))
                return false;
        }
    }
    return true;
}

/// A capsule touches whatever its axis enters once that has been fattened by the capsule's radius.
bool CapsuleOverlaps(const Volume& capsule, const Volume& other)
{
    const Volume fattened = other.Inflated(capsule.radius);
    const Vec3 direction = capsule.rotation * kUp;
    const Ray axis{capsule.center - direction * capsule.halfExtents.y, direction};
    return fattened.DistanceTo(axis.origin) <= kTouching || fattened.Intersect(axis, 2 * capsule.halfExtents.y);
}

}  // namespace

bool Volume::IsEmpty() const
{
    const float sum = Dot(center + halfExtents, kOne) + radius + rotation.w;
    return !std::isfinite(sum) || Thickness() < kTouching;
}

Bounds Volume::GetBounds() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int i = 0; i < 3; ++i)
        reach += glm::abs(axes[i]) * halfExtents[i];
    return {center - reach, center + reach};
}

Vec3 Volume::ClosestPoint(Vec3 point) const
{
    const Vec3 outwards = FromCore(*this, point);
    return point - (outwards - ClampLength(outwards, radius));
}

float Volume::DistanceTo(Vec3 point) const { return std::max(Length(FromCore(*this, point)) - radius, 0.0f); }

bool Volume::Overlaps(const Volume& other) const
{
    if (!IsBox(*this))
        return CapsuleOverlaps(*this, other);
    return IsBox(other) ? BoxesOverlap(*this, other) : CapsuleOverlaps(other, *this);
}

std::optional<Volume::Entry> Volume::Intersect(const Ray& ray, float maxDistance) const
{
    // The gap to a convex shape is convex along a line, so Newton's method closes it from outside and never
    // overshoots. A flat face takes a single step.
    constexpr int kMaxSteps = 32;
    const Ray fromCenter{ray.origin - center, ray.direction};
    const Volume centered{{}, rotation, halfExtents, radius};

    std::optional<Entry> entry;
    float distance = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        const Vec3 outwards = FromCore(centered, fromCenter.At(distance));
        const float length = Length(outwards);
        if (length - radius <= kTouching)
            break;
        const Vec3 normal = outwards / length;
        const float approach = -Dot(normal, ray.direction);
        if (!(approach > 1e-6f))
            return std::nullopt;
        distance += (length - radius) / approach;
        if (distance > maxDistance)
            return std::nullopt;
        entry = {distance, normal};
    }
    return entry;
}

}  // namespace Quillo
