#pragma once

#include "engine/base/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

#include <deque>

namespace Quillo {

/// A band along a path in the world. A texture's u runs along it, one repeat a unit, and its v across.
class Ribbon : public Drawable {
public:
    float m_width = 0.2f;
    Curve m_widthAlong;       ///< Over 0..1, from the head. Multiplies the width, unless it is empty.
    Gradient m_colorAlong;    ///< Likewise; multiplies the material's colour.
    bool m_liesFlat = false;  ///< Faces up, like a mark on the ground, and not the camera.
    Material m_material{.shader = "unlit", .blend = Blend::Alpha, .isTwoSided = true};

protected:
    struct Knot {
        Vec3 position;
        float along;  ///< 0..1, from the head.
    };

    void SubmitBand(DrawList& list, std::span<const Knot> knots) const;
};

/// A ribbon through given points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> m_points;  ///< The head first.
    bool m_isLocal = false;      ///< The points are in its object's space, not the world's.

private:
    void Submit(DrawList& list) override;
};

/// A ribbon along the way that its object has lately come.
class TrailRenderer : public Ribbon {
public:
    float m_lifetime = 0.5f;   ///< Seconds of game time that a point lasts.
    float m_spacing = 0.15f;   ///< The least distance between two points.
    bool m_isEmitting = true;  ///< While it is off, what has been laid fades as ever, and a gap is left.

    void Clear() { m_points.clear(); }
    size_t PointCount() const { return m_points.size(); }

private:
    struct Point {
        Vec3 position;
        double time;
        bool followsGap;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    std::deque<Point> m_points;  ///< The newest first.
    bool m_wasEmitting = false;
};

}  // namespace Quillo
