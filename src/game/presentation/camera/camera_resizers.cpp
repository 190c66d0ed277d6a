/*
 * Sets a lens's value, and for a Camera also its viewport, from a chosen value and the screen's
 * shape. OnUpdate asks for a fit when the screen's size, an animation or a marked change calls for
 * one. Each fit starts again from Target and the whole screen, so repeated fits do not compound.
 */
#include "game/presentation/camera/camera_resizers.h"

#include "engine/platform/screen.h"

namespace Quillo {
namespace {

constexpr float kSameShape = 1e-4f;
constexpr Rect kWholeScreen{{0, 0}, {1, 1}};

}  // namespace

template <class Lens, class Mode>
void AspectResizer<Lens, Mode>::OnUpdate()
{
    if (Screen::Size() != m_screenSize || inAnimation || m_changed)
        Fit();
}

template <class Lens, class Mode>
void AspectResizer<Lens, Mode>::SetViewport(Rect viewport) const
{
    if constexpr (std::is_same_v<Lens, Camera>)
        camera->m_viewport = viewport;
}

template <class Lens, class Mode>
void AspectResizer<Lens, Mode>::Fit()
{
    m_changed = false;
    const Vec2 screen = Screen::Size();
    if (!camera || screen.y <= 0)
        return;
    // Recorded only past the guard, so a fit that found no camera is tried again while the size
    // differs.
    m_screenSize = screen;
    float& value = Value();
    const float target = Target();
    value = target;
    SetViewport(kWholeScreen);
    // A shape without a width or a height fits nothing: the lens stays as it was chosen.
    if (targetAspectRatio.x <= 0 || targetAspectRatio.y <= 0)
        return;

    const float aspect = screen.x / screen.y;
    const float shape = targetAspectRatio.x / targetAspectRatio.y;
    if (std::abs(aspect - shape) < kSameShape)
        return;
    if (aspect > shape) {
        // A 1080 x 1920 screen (0.5625) against 1080 x 2340 (0.4615) gives a share of 0.82:
        // zooming turns 60 into 49.2, cropping shows 0.09 to 0.91 across.
        const float share = shape / aspect;
        if (largestResizeMode == Mode::Zoom)
            value = target * share;
        else if constexpr (std::is_same_v<Mode, CameraResizeMode>)
            if (largestResizeMode == Mode::Crop)
                SetViewport({{(1 - share) / 2, 0}, {(1 + share) / 2, 1}});
    } else {
        const float share = aspect / shape;
        if (narrowResizeMode == Mode::Zoom)
            value = target / share;
        else if constexpr (std::is_same_v<Mode, CameraResizeMode>)
            if (narrowResizeMode == Mode::Crop)
                SetViewport({{0, (1 - share) / 2}, {1, (1 + share) / 2}});
    }
}

template class AspectResizer<Camera, CameraResizeMode>;
template class AspectResizer<VirtualCamera, VCameraResizeMode>;

}  // namespace Quillo
