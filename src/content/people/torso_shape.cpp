/*
 * Models a trunk as eight horizontal rings, stacked from crotch to neck, and lays cloth over it.
 * The constructor sizes the rings from one table row, and nothing changes them later. The cloth
 * builders place their vertices through Point, which blends the two rings around a height, so
 * cloth follows the body of each build.
 */
#include "content/people/torso_shape.h"

namespace Quillo::Content {

namespace {

constexpr int kColumns = 12;
constexpr float kSquareness = 2.5f;

struct Measures {
    float hips;  ///< Half widths.
    float belly;
    float chest;
    float bellyBulge;  ///< Forward.
    float chestBulge;
    float limbGirth;
};

/// In the order of Build.
constexpr Measures kMeasures[] = {
    {0.225f, 0.225f, 0.24f, 0.005f, 0.005f, 1}, {0.2f, 0.185f, 0.2f, 0, 0, 0.86f},
    {0.225f, 0.165f, 0.195f, 0, 0.03f, 0.84f},  {0.29f, 0.335f, 0.295f, 0.06f, 0.025f, 1.17f},
    {0.23f, 0.255f, 0.335f, 0, 0.02f, 1.27f},
};

}  // namespace

TorsoShape::TorsoShape(Build build)
{
    const Measures& m = kMeasures[size_t(build)];
    const auto section = [](float height, float halfWidth, float bulge) {
        // The bulge counts in both the depth and the shift, so the back stays put while the front
        // moves by twice the bulge: a belly of 0.335 with a bulge of 0.06 reaches from -0.241 to
        // 0.361.
        return Section{height, halfWidth, halfWidth * 0.72f + bulge, bulge};
    };
    // Heights must rise from entry to entry, since Point takes the first ring at or above a height
    // and blends it with the one before.
    m_sections = {section(kCrotch, 0, 0),
                  section(0.57f, m.hips * 0.86f, 0),
                  section(kWaist, m.hips, m.bellyBulge * 0.5f),
                  section(0.84f, m.belly, m.bellyBulge),
                  section(kChest, m.chest, m.chestBulge),
                  section(1.12f, m.chest * 0.9f, 0),
                  section(1.18f, m.chest * 0.6f, 0),
                  section(kNeck, 0.07f, 0)};
    m_limbGirth = m.limbGirth;
}

Vec3 TorsoShape::Point(float yaw, float height, float lift) const
{
    // The search skips the first ring and stops short of the last, so above[-1] exists and a
    // height over the neck still gets the neck ring.
    const auto above = std::ranges::find_if(m_sections.begin() + 1, m_sections.end() - 1,
                                            [height](const Section& section) { return section.height >= height; });
    const Vec2 out(std::sin(Radians(yaw)), std::cos(Radians(yaw)));
    const Vec2 powers = glm::pow(glm::abs(out), Vec2(kSquareness));
    // A rounded square: 45 degrees gives 0.758 on both axes, where a circle would give 0.707.
    const Vec2 unit = out / std::pow(powers.x + powers.y, 1 / kSquareness);
    const auto on = [&](const Section& s) {
        return Vec3(unit.x * s.halfWidth, s.height, unit.y * s.halfDepth + s.forward);
    };

    // Over the shoulders, away from the skin is upwards.
    const float upwards = InverseLerp(1.08f, kNeck, height);
    const Vec3 away = Normalized(Lerp(Vec3(out.x, 0, out.y), kUp, upwards * 0.8f));
    return Lerp(on(above[-1]), on(*above), InverseLerp(above[-1].height, above->height, height)) + away * lift;
}

// The wider of chest and belly decides. In the fourth table row the belly's 0.335 + 0.01 beats the
// chest's 0.295 + 0.03.
float TorsoShape::ShoulderX() const { return std::max(Point(90, kChest).x + 0.03f, Point(90, 0.84f).x + 0.01f); }

std::vector<float> TorsoShape::RowsBetween(float low, float high) const
{
    std::vector<float> rows = {low};
    // Rings within 0.005 of an edge are left out, as they would make slivers. From 0.69 to 1 the
    // rows are 0.69, 0.84 and 1.
    for (const Section& section : m_sections)
        if (section.height > low + 0.005f && section.height < high - 0.005f)
            rows.push_back(section.height);
    rows.push_back(high);
    return rows;
}

Part TorsoShape::Wrap(Model& model, float low, float high, float lift, Color color) const
{
    const std::vector<float> rows = RowsBetween(low, high);
    const auto pointAt = [&](int column, int row) {
        return Point(-360.0f * float(column) / kColumns, rows[row], lift);
    };
    return model.Sheet(kColumns, int(rows.size()), true, pointAt, color);
}

Part TorsoShape::Patch(Model& model, float low, float high, Vec2 lowYaws, Vec2 highYaws, float lift, Color color) const
{
    const std::vector<float> rows = RowsBetween(low, high);
    // At most 25 degrees per span at the wider end: 60 degrees needs 3 spans, and so 4 columns.
    const int spans = int(std::ceil(std::max(lowYaws.y - lowYaws.x, highYaws.y - highYaws.x) / 25));
    const auto pointAt = [&](int column, int row) {
        const Vec2 yaws = Lerp(lowYaws, highYaws, InverseLerp(low, high, rows[row]));
        return Point(Lerp(yaws.y, yaws.x, float(column) / float(spans)), rows[row], lift);
    };
    return model.Sheet(spans + 1, int(rows.size()), false, pointAt, color);
}

Part TorsoShape::Skirt(Model& model, float hem, float flare, float gap, Color color) const
{
    const auto pointAt = [&](int column, int row) {
        const float down = 1 - float(row) / 2;
        // The opening narrows to nothing at the waist. With a gap of 20 the hem runs from -20 to
        // -340, the top from 0 to -360.
        const float yaw = Lerp(-gap * down, gap * down - 360, float(column) / kColumns);
        const Vec3 point = Point(yaw, kWaist, 0.012f + flare * std::sqrt(down));
        return Vec3(point.x, Lerp(kWaist + 0.01f, hem, down), point.z);
    };
    return model.Sheet(kColumns + 1, 3, false, pointAt, color).TwoSided();
}

Part TorsoShape::Cord(Model& model, const std::vector<Vec2>& places, float radius, float lift, Color color) const
{
    std::vector<Vec3> path;
    path.reserve(places.size());
    for (const Vec2& place : places)
        path.push_back(Point(place.x, place.y, lift));
    return model.Tube(path, radius, color, 5);
}

}  // namespace Quillo::Content
