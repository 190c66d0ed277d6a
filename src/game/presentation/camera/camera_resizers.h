#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace Quillo {

enum class CameraResizeMode { None, Crop, Zoom };
enum class VCameraResizeMode { None, Zoom };

/// Fits a lens to a screen of another shape than the one it was chosen for. `Zoom` keeps what is seen across (on a
/// wider screen) or up and down (on a narrower one); `Crop` keeps the chosen shape and leaves bars.
template <class Lens, class Mode>
class AspectResizer : public Component {
public:
    Vec2 targetAspectRatio{1080, 2340};   ///< Width and height.
    Mode largestResizeMode = Mode::None;  ///< For a wider screen.
    Mode narrowResizeMode = Mode::None;   ///< For a narrower one.
    bool inAnimation = false;             ///< Fits at every frame, for a lens that something animates.
    Handle<Lens> camera;

    void Fit();

protected:
    void OnCreate() override { Fit(); }
    void OnUpdate() override;

    /// The next frame fits again.
    void MarkChanged() { m_changed = true; }

private:
    /// The lens's field of view in degrees, or its half height in units.
    virtual float& Value() const = 0;
    virtual float Target() const = 0;
    void SetViewport(Rect viewport) const;

    bool m_changed = false;
    Vec2 m_screenSize{0};
};

/// Fits a field of view.
template <class Lens, class Mode>
class FieldOfViewResizer : public AspectResizer<Lens, Mode> {
public:
    float targetFieldOfView = 60;  ///< Degrees, on a screen of the target's shape.

    void SetFOV(float fieldOfView)
    {
        targetFieldOfView = fieldOfView;
        this->MarkChanged();
    }

private:
    float& Value() const override { return this->camera->m_fieldOfView; }
    float Target() const override { return targetFieldOfView; }
};

/// Fits the half height of an orthographic view.
template <class Lens, class Mode>
class OrthographicResizer : public AspectResizer<Lens, Mode> {
public:
    float targetOrthographicSize = 5;  ///< Units, on a screen of the target's shape.

    void SetOrtographicSize(float size)
    {
        targetOrthographicSize = size;
        this->MarkChanged();
    }

private:
    float& Value() const override { return this->camera->m_orthographicSize; }
    float Target() const override { return targetOrthographicSize; }
};

using Camera3DResizer = FieldOfViewResizer<Camera, CameraResizeMode>;
using Camera2DResizer = OrthographicResizer<Camera, CameraResizeMode>;
using VCamera2DResizer = OrthographicResizer<VirtualCamera, VCameraResizeMode>;

/// Zooms on a narrower screen unless it is told otherwise.
class VCamera3DResizer final : public FieldOfViewResizer<VirtualCamera, VCameraResizeMode> {
public:
    VCamera3DResizer() { narrowResizeMode = VCameraResizeMode::Zoom; }
};

}  // namespace Quillo
