/*
 * Turns a path into a band of triangles that faces the camera or straight up. Lines and trails
 * both list their knots from the head on and hand them to SubmitBand, which lays a pair of
 * vertices at each knot. A trail records its object's positions in OnLateUpdate and, when drawn,
 * becomes a separate band for each stretch between gaps.
 */
#include "engine/render/effects/ribbon.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {

void Ribbon::SubmitBand(DrawList& list, std::span<const Knot> knots) const
{
    Bounds bounds;
    for (const Knot& knot : knots)
        bounds.Grow(Bounds{knot.position - m_width, knot.position + m_width});
    if (knots.size() < 2 || !list.GetView().Sees(bounds))
        return;

    MeshData& band = list.Sketch(m_material, bounds);
    float length = 0;
    for (uint32_t i = 0; i < knots.size(); ++i) {
        const auto [position, along] = knots[i];
        // The direction at a knot runs from its neighbour before to the one after. An end knot
        // stands in for its missing neighbour, so `length` starts at 0.
        const Vec3 before = knots[i > 0 ? i - 1 : i].position;
        const Vec3 after = knots[i + 1 < knots.size() ? i + 1 : i].position;
        const Vec3 normal = m_liesFlat ? kUp : Normalized(list.GetView().ToEye(position));
        const float width = m_width * (m_widthAlong.IsEmpty() ? 1 : m_widthAlong.Evaluate(along));
        const Vec3 aside = Normalized(Cross(after - before, normal)) * (width / 2);
        const Color color = m_colorAlong.Evaluate(along);

        length += Distance(before, position);
        band.vertices.push_back({position - aside, normal, color, {length, 0}});
        band.vertices.push_back({position + aside, normal, color, {length, 1}});
        // Joins this pair of vertices to the one before: at the second knot n is 2, which gives
        // 0-1-3 and 0-3-2.
        if (const uint32_t n = 2 * i; i > 0)
            band.indices.insert(band.indices.end(), {n - 2, n - 1, n + 1, n - 2, n + 1, n});
    }
}

void LineRenderer::Submit(DrawList& list)
{
    std::vector<Knot> knots;
    for (const Vec3& point : m_points) {
        // The number of knots so far is the index of this point: the third of five gets 2 / 4 =
        // 0.5.
        const float along = InverseLerp(0, float(m_points.size() - 1), float(knots.size()));
        knots.push_back({m_isLocal ? GetTransform().PointToWorld(point) : point, along});
    }
    SubmitBand(list, knots);
}

void TrailRenderer::OnLateUpdate()
{
    while (!m_points.empty() && Time::Now() - m_points.back().time > m_lifetime)
        m_points.pop_back();

    // True if the last update laid nothing, so the next point must not be joined to older ones.
    const bool followsGap = !std::exchange(m_wasEmitting, m_isEmitting);
    if (!m_isEmitting)
        return;
    const Vec3 position = GetTransform().Position();
    if (followsGap || m_points.empty() || Distance(position, m_points.front().position) >= m_spacing)
        m_points.push_front({position, Time::Now(), followsGap});
}

void TrailRenderer::OnDisable()
{
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawList& list)
{
    std::vector<Knot> knots;
    // The object's present place becomes the head, so the band reaches it between two spaced
    // points.
    if (m_wasEmitting && !m_points.empty() && m_points.front().position != GetTransform().Position())
        knots.push_back({GetTransform().Position(), 0});
    for (const Point& point : m_points) {
        knots.push_back({point.position, InverseLerp(0, m_lifetime, float(Time::Now() - point.time))});
        // This point is the oldest of its stretch, so the band ends with it and older points begin
        // another.
        if (point.followsGap) {
            SubmitBand(list, knots);
            knots.clear();
        }
    }
    SubmitBand(list, knots);
}

}  // namespace Quillo
