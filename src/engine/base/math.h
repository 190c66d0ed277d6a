#pragma once

// x points right, y up and z forward. Angles are degrees; positive yaw turns z towards x, positive pitch looks down.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Not-a-number becomes 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, in 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0..length.
inline float Repeat(float value, float length)
{
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

inline float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(const Vec<N>& a, const Vec<N>& b)
{
    return glm::dot(a, b);
}

template <int N>
float LengthSquared(const Vec<N>& v)
{
    return glm::dot(v, v);
}

template <int N>
float Length(const Vec<N>& v)
{
    return glm::length(v);
}

template <int N>
float Distance(const Vec<N>& a, const Vec<N>& b)
{
    return glm::length(b - a);
}

/// Zero for a vector too short to have a direction.
template <int N>
Vec<N> Normalized(const Vec<N>& v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec<N>(0);
}

template <int N>
Vec<N> ClampLength(const Vec<N>& v, float maxLength)
{
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float maxStep)
{
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

/// `v` without its height.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The column (x) and the whole row (y) of cell `index` in a grid filled `columns` a row.
constexpr Vec2 GridCell(size_t index, size_t columns)
{
    const size_t row = index / columns;
    return {float(index % columns), float(row)};
}

/// The angle between two directions, in 0..180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
/// As Angle(), negative when the turn runs against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
///
/// Inline: vectors that start at zero cannot be copied trivially, so a call would pass them through memory, and many
/// objects turn every frame.
inline Quat FromEuler(Vec3 degrees)
{
    // Most turns are about one axis, and leave the other two angles at zero.
    float sx = 0, cx = 1, sy = 0, cy = 1, sz = 0, cz = 1;
    if (degrees.x != 0)
        sincosf(degrees.x * (kPi / 360), &sx, &cx);
    if (degrees.y != 0)
        sincosf(degrees.y * (kPi / 360), &sy, &cy);
    if (degrees.z != 0)
        sincosf(degrees.z * (kPi / 360), &sz, &cz);
    return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz};
}
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// Turns z to `forward` and y as near to `up` as it can; no rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat from, Quat to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// An axis-aligned box; empty until it has been grown around something.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec3 p) const { return !IsEmpty() && glm::clamp(p, min, max) == p; }
    bool Overlaps(const Bounds& other) const;
    void Grow(Vec3 point);
    void Grow(const Bounds& other);
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Quillo
