#pragma once

#include "engine/base/math.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

#include <optional>

namespace Quillo {

/// Looks along its object's z axis. The world is drawn through the newest live one.
class Camera : public Component {
public:
    float m_fieldOfView = 60;  ///< Vertical, in degrees.
    bool m_isOrthographic = false;
    float m_orthographicSize = 5;  ///< Half the view's height, in units.
    float m_near = 0.5f;
    float m_far = 300;
    Rect m_viewport{{0, 0}, {1, 1}};  ///< Its share of the screen.
    LayerMask m_layers = LayerMask::All();
    bool m_keepsDepth = false;  ///< Lets screen effects read the depth and the normals.

    /// Null when none is live.
    static Camera* Main();

    float Aspect() const;
    Mat4 Projection() const;
    View GetView() const;
    Mat4 ViewProjection() const;

    /// Canvas pixels, with the distance ahead of the camera as z. At z <= 0 the pixels mean nothing, but are finite.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    /// The canvas pixels over which a box of the world is drawn. None for an empty box, or when a part of it lies
    /// behind the lens.
    std::optional<Rect> CoverOf(const Bounds& bounds) const;
    /// Of the live meshes of a figure and of its children, as modelled and before a pose bends them.
    std::optional<Rect> CoverOf(const Transform& figure) const;
    bool Sees(const Bounds& bounds) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// In canvas pixels.
    Rect ScreenArea() const;
};

}  // namespace Quillo
