#include "game/characters/input/slide_area.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/app/application_manager.h"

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
    ++m_touchCount;
    if (Locate(pointer)) {
        m_pointerDelta = {};
        onPointerDownAction();
    }
}

void SlideArea::OnPointerDrag(const Pointer& pointer)
{
    m_pointerDelta = pointer.delta / Screen::Size().y * 2.0f * ApplicationManager::MainCamera()->m_orthographicSize;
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
