#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Quillo {

class SpriteRenderer;

/// Recolours the world sprite on its object. It writes only the values that the sprite's material has; see
/// SpriteRenderer::Recolorable().
class QuilloSpriteRenderer final : public Component {
public:
    Color color = kWhite;
    float hueShift = 0;  ///< In turns.
    float saturation = 1;
    float value = 1;
    float grayscale = 0;  ///< 0..1.

    SpriteRenderer& GetRenderer();

    /// Writes the material and leaves the fields as they are.
    void UpdatePropertyBlock(float hue, float sat, float val, float grayAmount, Color tint);

    void SetHueShift(float hue);
    void SetSaturation(float sat);
    void SetValue(float val);
    void SetGrayScale(float amount);

private:
    void OnCreate() override { UpdatePropertyBlock(hueShift, saturation, value, grayscale, color); }

    template <class T>
    void Write(const std::string& property, T to);

    Handle<SpriteRenderer> m_renderer;
};

/// Gives one look to all the sprites below it.
class QuilloSpriteGroup final : public Component {
public:
    std::vector<Handle<QuilloSpriteRenderer>> m_quilloSprites;
    Color color = kWhite;
    float hueShift = 0;
    float saturation = 1;
    float value = 1;
    float grayscale = 0;

    /// Only the active ones.
    void FindAllSprites();
    /// Call it after changing the values.
    void UpdateAspect();
};

}  // namespace Quillo
