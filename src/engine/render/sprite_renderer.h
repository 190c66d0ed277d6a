#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Quillo {

/// A flat picture in the world, in its object's xy plane and seen from both sides.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    SpriteRenderer(Sprite sprite, Vec2 size) : m_sprite(std::move(sprite)), m_size(size) {}

    Sprite m_sprite;             ///< Nothing shows without one.
    Vec2 m_size{1, 1};           ///< The box that the picture is fitted into, in local units.
    bool m_facesCamera = false;  ///< Whatever its object's rotation.
    /// Its colour tints the picture, and its texture is the sprite's.
    Material m_material{.shader = "unlit", .blend = Blend::Alpha, .isTwoSided = true};

    /// A material with "_HueShift" (in turns), "_Saturation", "_Value", "_GrayscaleAmount" and "_Tint".
    static Material Recolorable();

private:
    void Submit(DrawList& list) override;
    Vec2 FittedSize() const;
};

}  // namespace Quillo
