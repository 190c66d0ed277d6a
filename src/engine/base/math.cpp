/*
 * Angles, rotations and boxes on top of glm, with angles in degrees at the interface. Directions
 * are normalised on entry, and a zero direction gives a zero angle or no rotation instead of NaN.
 * The rotation builders lean on each other: LookRotation falls back to FromToRotation, which ends
 * in AngleAxis.
 */
#include "engine/base/math.h"

namespace Quillo {
namespace {

/// In 0..360, with the rounding error around zero read as 0 and not as 359.9999.
float PositiveDegrees(float radians)
{
    const float degrees = Degrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float Angle(Vec3 from, Vec3 to)
{
    // atan2 of sine and cosine stays accurate near 0 and 180, where an arc cosine loses precision.
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    // This is the cosine of the pitch. At pitch 90, yaw 50 and roll 20 it is 0, and the result is
    // yaw 30 with no roll.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f)
        return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    // `up` is only a hint and need not be perpendicular; the true up is rebuilt from z and x. If
    // it is parallel to forward, the shortest turn is used.
    const Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3(0))
        return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 a = Normalized(from);
    Vec3 axis = Normalized(Cross(a, Normalized(to)));
    // Parallel directions leave no axis. For opposite ones any perpendicular axis will do, built
    // from a helper that is not nearly parallel to a.
    if (axis == Vec3(0))
        axis = Cross(a, std::abs(a.x) < 0.9f ? kRight : kForward);
    return AngleAxis(Angle(from, to), axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // An angle of 0 returns early, before the division. With 90 degrees to go and 30 allowed, t is
    // 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat from, Quat to)
{
    const Quat turn = Inverse(from) * to;
    // q and -q are the same rotation, so the sign of w is dropped to measure the shorter way: a
    // turn of 270 reads as 90.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Overlaps(const Bounds& other) const
{
    // Boxes that merely touch count as overlapping.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Grow(Vec3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Grow(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute columns give the furthest reach of any corner along each axis without visiting all
    // eight. A cube of half size 1 turned 45 degrees about y reaches 1.41 in x and z.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace Quillo
