#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace Quillo {

enum class CameraResizeMode { None, Crop, Zoom };
enum class VCameraResizeMode { None, Zoom };

/// Fits a lens to a screen of another shape than the one it was chosen for. `Zoom` keeps what is seen across (on a
/// wider screen) or up and down (on a narrower one); `Crop` keeps the chosen shape and leaves bars.
template <class Lens, float Lens::* kValue, class Mode, float kDefaultValue>
class AspectResizer : public Component {
public:
    float m_targetValue = kDefaultValue;  ///< The field of view in degrees, or the half height in units.
    Vec2 targetAspectRatio{1080, 2340};   ///< Width and height.
    Mode largestResizeMode = Mode::None;  ///< For a wider screen.
    Mode narrowResizeMode = Mode::None;   ///< For a narrower one.
    bool inAnimation = false;             ///< Fits at every frame, for a lens that something animates.
    Handle<Lens> camera;

    /// A new value to fit, from the next frame on.
    void SetValue(float value)
    {
        m_targetValue = value;
        m_changed = true;
    }

    void Fit();

protected:
    void OnCreate() override { Fit(); }
    void OnUpdate() override;

private:
    void SetViewport(Rect viewport) const;

    bool m_changed = false;
    Vec2 m_screenSize{0};
};

using Camera3DResizer = AspectResizer<Camera, &Camera::m_fieldOfView, CameraResizeMode, 60.0f>;
using Camera2DResizer = AspectResizer<Camera, &Camera::m_orthographicSize, CameraResizeMode, 5.0f>;
using VCamera2DResizer = AspectResizer<VirtualCamera, &VirtualCamera::m_orthographicSize, VCameraResizeMode, 5.0f>;

/// Zooms on a narrower screen unless it is told otherwise.
class VCamera3DResizer final
    : public AspectResizer<VirtualCamera, &VirtualCamera::m_fieldOfView, VCameraResizeMode, 60.0f> {
public:
    VCamera3DResizer() { narrowResizeMode = VCameraResizeMode::Zoom; }
};

}  // namespace Quillo
