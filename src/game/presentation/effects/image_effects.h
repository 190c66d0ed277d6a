#pragma once

#include "engine/render/screen_effect.h"

namespace Quillo {
class Camera;
}

// Full-screen effects for the camera on their object: an ink outline, and two views that help to judge a picture.
// Each makes its material when it is created, and sets its values at every frame.

/// Ink round whatever stands out in depth from what lies behind it.
class OutlineEffect final : public Quillo::ScreenEffect {
public:
    Quillo::Handle<Quillo::Camera> m_camera;  ///< Made to keep its depth.
    int m_width = 16;                         ///< Of the line, in pixels of a screen 1080 wide.
    float m_depthThreshold = 1;               ///< Units of depth that make an edge near the camera.
    float m_thresholdScale = 4;               ///< How much more it takes far away.
    Quillo::Color m_color = Quillo::Color::Hex(0x1F2240, 0.6f);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
};

/// Marks in `m_color` the edges whose two sides differ too little in brightness.
class Camera_ContrastDebug final : public Quillo::ScreenEffect {
public:
    float m_threshold = 0.1f;  ///< 0..1 of brightness.
    int m_width = 2;           ///< Pixels to the neighbours compared.
    Quillo::Color m_color = Quillo::Color::Hex(0xFF00FF);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};

/// The picture in grey; with `m_debug`, black below the threshold and white above.
class Camera_GrayscaleDebug final : public Quillo::ScreenEffect {
public:
    float m_threshold = 0.5f;
    bool m_debug = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};
