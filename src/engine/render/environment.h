#pragma once

#include "engine/render/material.h"
#include "engine/scene/transform.h"

#include <optional>

namespace Quillo {

/// One sun, sky light from above and a bounce from below. The defaults show level ground in its own colour.
struct Lighting {
    Vec3 toSun{-0.6f, 0.75f, -0.36f};  ///< Of any length; above the horizon.
    Color sun = Color::Hex(0xD8C48C);
    Color sky = Color::Hex(0xA2B3E0);  ///< Also the colour of shadows on the ground.
    Color bounce = Color::Hex(0xB5A09A);
};

/// Thickens evenly between two distances ahead of the camera.
struct Fog {
    bool isEnabled = false;
    Color color = Color::Hex(0xBFE9FA);  ///< Also the background, where there is no sky.
    float start = 80;
    float end = 200;
};

/// What surrounds the objects of the scene. It lasts as long as the runtime.
struct Environment {
    Lighting lighting;
    Fog fog;
    std::optional<Material> sky;  ///< A full-screen shader that is drawn behind everything.

    bool hasShadows = true;
    float shadowFloor = -3;   ///< The lowest height at which shadows are seen.
    float shadowCeiling = 8;  ///< Above it, surfaces near the view's edge may receive none.

    /// Whoever must stay in sight, by his feet: what hides him from the camera dithers away.
    Handle<Transform> focus;
    float focusRadius = 2.3f;

    static Environment& Current();
};

/// A sky that shows `tiling` of a repeating panorama. Its "_Offset" moves the view across it.
Material PanoramaSky(TextureRef panorama, Vec2 tiling);

}  // namespace Quillo
