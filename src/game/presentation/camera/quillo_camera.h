#pragma once

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <optional>

namespace Quillo {

class Camera;
class ScreenEffect;
struct ThemeProfile;

namespace Helpers {

/// On the main camera: applies the player's graphics settings, and turns the sky's panorama with the view so that
/// the clouds stand still as the camera looks about.
class QuilloCamera final : public Component {
public:
    Handle<ScreenEffect> m_postProcessingVolume;  ///< Both are switched by the post-processing setting.
    Handle<ScreenEffect> m_postProcessingLayer;
    bool m_renderDepth = true;
    bool m_offsetSkyboxTexture = true;
    bool m_waterfall = false;    ///< Scrolls the sky's second layer.
    float m_waterfallSpeed = 0;  ///< Of the texture's offset, each second.

    /// Called with each world's theme, which sets the sky: the camera takes its own copy of it.
    void InitQuilloCamera(const ThemeProfile& theme);
    void SetCameraDepth();
    void SetCameraPostProcessing();
    void SetShadows();
    void SetCameraOffset();

    float XOffset() const { return m_xOffset; }
    float YOffset() const { return m_yOffset; }
    void SetXOffset(float offset);
    void SetYOffset(float offset);
    /// (0, 0) until there is a sky with a tiling.
    Vec2 SkyboxTextureTiling() const { return m_skyboxTextureTiling; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FollowView();
    void Scroll();
    /// Hands the copy back to the environment, which draws it.
    void ShowSky() const;

    Handle<Camera> m_camera;
    std::optional<Material> m_skyboxMaterial;
    Vec2 m_skyboxTextureTiling{0};
    float m_xOffset = 0;
    float m_yOffset = 0;
};

}  // namespace Helpers
}  // namespace Quillo
