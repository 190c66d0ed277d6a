/*
 * Casts and combines integers so that a result beyond the type's range stops at the nearest end
 * instead of wrapping. The int roundings at the bottom go through the floating-point cast, so they
 * stop at the ends of int too.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace Quillo {

/// Truncates towards zero and stops at the ends of T's range; not-a-number gives 0.
template <std::integral T, std::floating_point From>
constexpr T SaturatingCast(From value)
{
    using Limits = std::numeric_limits<T>;
    if (value != value)
        return 0;
    // Both ends are tested before the cast, which is undefined out of range. As a float, the
    // highest int rounds up to 2147483648, so the test must be >= to keep that value from the
    // cast.
    return value >= From(Limits::max()) ? Limits::max() : value <= From(Limits::min()) ? Limits::min() : T(value);
}

template <std::integral T, std::integral From>
constexpr T SaturatingCast(From value)
{
    using Limits = std::numeric_limits<T>;
    // These comparisons go by value across signedness: -1 cast to an unsigned type gives 0, not
    // its maximum.
    return std::in_range<T>(value) ? T(value) : std::cmp_less(value, 0) ? Limits::min() : Limits::max();
}

template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b)
{
    T sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both terms pull the same way, so the sign of b names the end: in 8
    // signed bits, 100 + 100 gives 127.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// For unsigned amounts this floors at 0.
template <std::integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b)
{
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Taking away a positive amount can only pass the lower end: unsigned 3 - 5 gives 0.
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b)
{
    T product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    // A zero factor cannot overflow, so equal signs mean that the product was too large.
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return SaturatingCast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return SaturatingCast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return SaturatingCast<int>(std::ceil(value)); }

}  // namespace Quillo
