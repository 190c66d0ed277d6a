#pragma once

#include "engine/render/view.h"

namespace Quillo {

struct Environment;

/// The sun's view of what a camera sees. It moves by whole texels, so shadows stand still while the camera pans.
class ShadowView {
public:
    /// Upright like the screen, whose picture it mostly covers.
    static constexpr Int2 kMapSize{768, 1280};

    ShadowView(const View& camera, const Environment& environment);

    const View& FromSun() const { return m_fromSun; }
    /// The longer side of a texel, in units.
    float TexelSize() const { return m_texelSize; }
    /// Whether the shadow of a box may fall into the camera's picture.
    bool Catches(const Bounds& caster) const;

private:
    View m_camera;
    View m_fromSun;
    Vec3 m_driftPerHeight;  ///< How far a ray of the sun travels while it falls by one unit.
    float m_floor;
    float m_texelSize;
};

}  // namespace Quillo
