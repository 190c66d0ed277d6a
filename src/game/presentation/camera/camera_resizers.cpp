#include "game/presentation/camera/camera_resizers.h"

#include "engine/platform/screen.h"

namespace Quillo {
namespace {

constexpr float kSameShape = 1e-4f;
constexpr Rect kWholeScreen{{0, 0}, {1, 1}};

}  // namespace

template <class Lens, float Lens::* kValue, class Mode, float kDefaultValue>
void AspectResizer<Lens, kValue, Mode, kDefaultValue>::OnUpdate()
{
    if (Screen::Size() != m_screenSize || inAnimation || m_changed)
        Fit();
}

template <class Lens, float Lens::* kValue, class Mode, float kDefaultValue>
void AspectResizer<Lens, kValue, Mode, kDefaultValue>::SetViewport(Rect viewport) const
{
    if constexpr (std::is_same_v<Lens, Camera>)
        camera->m_viewport = viewport;
}

template <class Lens, float Lens::* kValue, class Mode, float kDefaultValue>
void AspectResizer<Lens, kValue, Mode, kDefaultValue>::Fit()
{
    m_changed = false;
    const Vec2 screen = Screen::Size();
    if (!camera || screen.y <= 0)
        return;
    m_screenSize = screen;
    float& value = (*camera).*kValue;
    value = m_targetValue;
    SetViewport(kWholeScreen);
    // A shape without a width or a height fits nothing: the lens stays as it was chosen.
    if (targetAspectRatio.x <= 0 || targetAspectRatio.y <= 0)
        return;

    const float aspect = screen.x / screen.y;
    const float target = targetAspectRatio.x / targetAspectRatio.y;
    if (std::abs(aspect - target) < kSameShape)
        return;
    if (aspect > target) {
        const float share = target / aspect;
        if (largestResizeMode == Mode::Zoom)
            value = m_targetValue * share;
        else if constexpr (std::is_same_v<Mode, CameraResizeMode>)
            if (largestResizeMode == Mode::Crop)
                SetViewport({{(1 - share) / 2, 0}, {(1 + share) / 2, 1}});
    } else {
        const float share = aspect / target;
        if (narrowResizeMode == Mode::Zoom)
            value = m_targetValue / share;
        else if constexpr (std::is_same_v<Mode, CameraResizeMode>)
            if (narrowResizeMode == Mode::Crop)
                SetViewport({{0, (1 - share) / 2}, {1, (1 + share) / 2}});
    }
}

template class AspectResizer<Camera, &Camera::m_fieldOfView, CameraResizeMode, 60.0f>;
template class AspectResizer<Camera, &Camera::m_orthographicSize, CameraResizeMode, 5.0f>;
template class AspectResizer<VirtualCamera, &VirtualCamera::m_fieldOfView, VCameraResizeMode, 60.0f>;
template class AspectResizer<VirtualCamera, &VirtualCamera::m_orthographicSize, VCameraResizeMode, 5.0f>;

}  // namespace Quillo
