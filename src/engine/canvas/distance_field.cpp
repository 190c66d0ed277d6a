/*
 * Measures each pixel's distance to the nearest pixel of the other tone by passing offsets between
 * neighbours, which takes two sweeps whatever the distances. One SeedSweep is seeded with the
 * inside and one with the outside, and the sign tells which side a pixel is on.
 */
#include "engine/canvas/distance_field.h"

namespace Quillo {
namespace {

/// Hands each pixel the nearest seed that its neighbours know of, in one sweep up and one down.
class SeedSweep {
public:
    // Pixels that are no seed start with an offset longer than any within the picture, (7, 7) for
    // 4 by 3, so a real seed wins.
    SeedSweep(const std::vector<bool>& pixels, bool seed, Int2 size)
        : m_stride(size.x + 2), m_toSeed(size_t(m_stride) * (size.y + 2), Int2(size.x + size.y))
    {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (pixels[size_t(y) * size.x + x] == seed)
                    m_toSeed[IndexOf(x, y)] = Int2(0);
            }
        }
        // Each sweep reads the row it has just finished, so seeds travel up in the first and down
        // in the second.
        for (int y = 0; y < size.y; ++y)
            SweepRow(y, -1);
        for (int y = size.y - 1; y >= 0; --y)
            SweepRow(y, 1);
    }

    float DistanceAt(int x, int y) const { return std::sqrt(float(Squared(m_toSeed[IndexOf(x, y)]))); }

private:
    static int Squared(Int2 v) { return v.x * v.x + v.y * v.y; }
    size_t IndexOf(int x, int y) const { return size_t(y + 1) * m_stride + size_t(x + 1); }

    void Consider(int x, int y, Int2 step)
    {
        // With a seed at (0, 0), pixel (1, 0) holds (-1, 0); from it (2, 1) gets (-2, -1), squared
        // length 5.
        const Int2 candidate = m_toSeed[IndexOf(x + step.x, y + step.y)] + step;
        if (Int2& best = m_toSeed[IndexOf(x, y)]; Squared(candidate) < Squared(best))
            best = candidate;
    }

    void SweepRow(int y, int toSweptRow)
    {
        const int width = m_stride - 2;
        for (int x = 0; x < width; ++x) {
            for (const Int2& step : {Int2(-1, 0), Int2(-1, toSweptRow), Int2(0, toSweptRow), Int2(1, toSweptRow)})
                Consider(x, y, step);
        }
        // The run to the right cannot bring news of seeds on the right, so the row is run back.
        for (int x = width - 1; x >= 0; --x)
            Consider(x, y, {1, 0});
    }

    // Must stay declared before m_toSeed, whose size is computed from it.
    int m_stride;
    std::vector<Int2> m_toSeed;  ///< With a border of one pixel, so that no neighbour is missing.
};

}  // namespace

std::vector<float> SignedDistances(const std::vector<bool>& isInside, Int2 size)
{
    const SeedSweep toInside(isInside, true, size);
    const SeedSweep toOutside(isInside, false, size);

    std::vector<float> distances;
    distances.reserve(isInside.size());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool inside = isInside[distances.size()];
            // The edge lies halfway between pixel centres, so neighbours across it get 0.5 and
            // -0.5.
            distances.push_back(inside ? toOutside.DistanceAt(x, y) - 0.5f : 0.5f - toInside.DistanceAt(x, y));
        }
    }
    return distances;
}

}  // namespace Quillo
