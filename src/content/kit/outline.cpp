/*
 * Makes outlines and cuts them into triangles. The three makers place corners by angle,
 * anticlockwise about zero. Anticlockwise gives outlines from elsewhere the same direction, which
 * Triangulate needs, since its ear test counts only left turns.
 */
#include "content/kit/outline.h"

#include <numeric>

namespace Quillo::Content {

namespace {

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// Positive when `c` lies left of the line from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// An ear is a left turn with no other remaining corner inside or on its triangle. Corners at the
// same place as one of its own do not count.
bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, size_t at)
{
    const Vec2& a = outline[left[at]];
    const Vec2& b = outline[left[(at + 1) % left.size()]];
    const Vec2& c = outline[left[(at + 2) % left.size()]];
    return Side(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t corner) {
               const Vec2& p = outline[corner];
               return p != a && p != b && p != c && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 && Side(c, a, p) >= 0;
           });
}

}  // namespace

Outline CircleOutline(float radius, int sides)
{
    Outline outline;
    // The half step puts a flat side at the bottom: 4 sides start at -45 degrees and make an
    // upright square.
    for (int i = 0; i < sides; ++i)
        outline.push_back(Heading(360 * (float(i) + 0.5f) / float(sides) - 90) * radius);
    return outline;
}

Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSegments)
{
    // Just short of half a side, so that no two corners coincide.
    const float radius = std::min(cornerRadius, std::min(size.x, size.y) * 0.499f);
    Outline outline;
    for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The signs of the diagonal pick the quadrant: 45 degrees gives (1, 1) and 135 gives (-1,
        // 1).
        const Vec2 center = glm::sign(Heading(quarter + 45)) * (size * 0.5f - radius);
        for (int i = 0; i <= cornerSegments; ++i)
            outline.push_back(center + Heading(quarter + 90 * float(i) / float(cornerSegments)) * radius);
    }
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int tips)
{
    Outline outline;
    // Five tips make 10 corners 36 degrees apart, with the even ones on the outer radius.
    for (int i = 0; i < tips * 2; ++i)
        outline.push_back(Heading(90 + 180 * float(i) / float(tips)) * (i % 2 ? innerRadius : outerRadius));
    return outline;
}

Outline Anticlockwise(Outline outline)
{
    float area = 0;
    // This sums twice the signed area, so dents subtract and concave outlines work too.
    for (size_t i = 2; i < outline.size(); ++i)
        area += Side(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

std::vector<uint32_t> Triangulate(const Outline& outline)
{
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    for (size_t at = 0; left.size() >= 3 && at < left.size();) {
        if (!IsEar(outline, left, at)) {
            ++at;
            continue;
        }
        for (size_t k = 0; k < 3; ++k)
            triangles.push_back(left[(at + k) % left.size()]);
        // Cutting an ear removes its middle corner and may turn an earlier one into an ear, so the
        // search restarts. It ends when a full pass finds none.
        left.erase(left.begin() + (at + 1) % left.size());
        at = 0;
    }
    return triangles;
}

}  // namespace Quillo::Content
