#pragma once

#include "content/kit/model.h"
#include "content/people/figure.h"

namespace Quillo::Content {

/// The trunk of one build, in the figure's space, and the ways to lay cloth on it. A place on it is a yaw (0 at the
/// front, 90 on the right) and a height.
class TorsoShape {
public:
    static constexpr float kCrotch = 0.53f;
    static constexpr float kWaist = 0.69f;
    static constexpr float kChest = 1;
    static constexpr float kNeck = 1.2f;

    explicit TorsoShape(Build build);

    /// `lift` is the distance above the skin.
    Vec3 Point(float yaw, float height, float lift = 0) const;
    float ShoulderX() const;
    /// Scales the thickness of arms and legs.
    float LimbGirth() const { return m_limbGirth; }

    /// Cloth all round, between two heights.
    Part Wrap(Model& model, float low, float high, float lift, Color color) const;
    /// A panel between two heights, whose left and right yaws run from `lowYaws` at the bottom to `highYaws`.
    Part Patch(Model& model, float low, float high, Vec2 lowYaws, Vec2 highYaws, float lift, Color color) const;
    /// Cloth that hangs from the waist down to `hem`, standing `flare` further out there, open by `gap` degrees on
    /// each side of the front.
    Part Skirt(Model& model, float hem, float flare, float gap, Color color) const;
    /// A cord through places.
    Part Cord(Model& model, const std::vector<Vec2>& places, float radius, float lift, Color color) const;

private:
    struct Section {
        float height;
        float halfWidth;
        float halfDepth;
        float forward;
    };

    /// The two heights, and those of the sections between them.
    std::vector<float> RowsBetween(float low, float high) const;

    std::vector<Section> m_sections;
    float m_limbGirth = 1;
};

}  // namespace Quillo::Content
