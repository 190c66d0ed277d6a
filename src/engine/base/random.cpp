/*
 * Every draw advances one 64-bit state through Next(), so results depend on the seed and the order
 * of calls.
 */
#include "engine/base/random.h"

namespace Quillo {

uint64_t RandomGenerator::Next()
{
    // A Weyl sequence through a 64-bit finaliser: every seed, 0 included, is as good as any other.
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest draw divides to exactly 1.
float RandomGenerator::Value() { return float(Next() >> 40) / float((1 << 24) - 1); }

int RandomGenerator::Range(int min, int max)
{
    // The 64-bit difference cannot overflow, even from the lowest int to the highest. Range(-2, 3)
    // takes a remainder of 5 and gives -2..2.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

Vec2 RandomGenerator::InUnitCircle()
{
    // Redrawing the corners of the square keeps the density even, at the price of a varying number
    // of draws.
    Vec2 point;
    do
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    while (LengthSquared(point) > 1);
    return point;
}

Vec3 RandomGenerator::InUnitSphere()
{
    Vec3 point;
    do
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    while (LengthSquared(point) > 1);
    return point;
}

RandomGenerator& Random()
{
    static RandomGenerator generator;
    return generator;
}

}  // namespace Quillo
