/*
 * Gathers slides from pointer events and publishes them once per frame. A drag writes
 * m_pointerDelta; OnUpdate moves it into m_delta and clears it, so a frame without a drag reads
 * zero.
 */
#include "game/characters/input/slide_area.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Quillo::InputControllers {

Vec2 SlideArea::TouchPosRatio() const { return m_touchPosition / Screen::Size() * 2.0f; }

bool SlideArea::Locate(const Pointer& pointer)
{
    if (!GetRect().ContainsScreenPoint(pointer.position))
        return false;
    m_touchPosition = GetRect().ScreenToLocal(pointer.position);
    return true;
}

void SlideArea::OnPointerDown(const Pointer& pointer)
{
    // Counted even when the press falls outside the rectangle, to match the decrement in
    // OnPointerUp.
    ++m_touchCount;
    if (Locate(pointer)) {
        m_pointerDelta = {};
        onPointerDownAction();
    }
}

void SlideArea::OnPointerDrag(const Pointer& pointer)
{
    // A scene without a camera has no view for the slide to turn.
    const Camera* camera = Camera::Main();
    // The orthographic size is half the view's height: with a size of 5 on a screen 1000 high, a
    // drag of 100 gives 1 unit.
    m_pointerDelta = camera ? pointer.delta / Screen::Size().y * 2.0f * camera->m_orthographicSize : Vec2(0);
    if (Locate(pointer) && m_pointerDelta.x != 0)
        onHorizontalSlideAction();
}

void SlideArea::OnPointerUp(const Pointer&)
{
    m_touchCount = std::max(m_touchCount - 1, 0);
    m_pointerDelta = m_touchPosition = {};
}

void SlideArea::OnUpdate()
{
    m_delta = std::exchange(m_pointerDelta, {});
    if (horizontalOnly)
        m_delta.y = 0;
}

}  // namespace Quillo::InputControllers
