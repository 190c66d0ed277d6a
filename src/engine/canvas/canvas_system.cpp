#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

/// Each pass carries a change of size through at least one level of nested groups.
constexpr int kMaxLayoutPasses = 8;

}  // namespace

CanvasSystem::CanvasSystem() : m_screenSize(Screen::Size())
{
    // Systems run in the order of their making, and the touches must be this frame's before they are routed.
    Input::Touches();
}

const std::vector<Canvas*>& CanvasSystem::CanvasesInDrawingOrder()
{
    std::vector<Canvas*>& sorted = m_drawingOrder;
    sorted.clear();
    for (Canvas* canvas : m_canvases)
        sorted.insert(std::ranges::upper_bound(sorted, canvas->m_sortOrder, {}, &Canvas::m_sortOrder), canvas);
    return sorted;
}

void CanvasSystem::Run(Phase phase)
{
    if (phase == Phase::Input) {
        for (const Touch& touch : Input::Touches())
            m_router.Route(touch);
    } else if (phase == Phase::Layout) {
        FollowScreen();
        SettleLayouts();
        m_boardLayout.Run(Time::UnscaledDelta());
    }
}

void CanvasSystem::FollowScreen()
{
    if (std::exchange(m_screenSize, Screen::Size()) == Screen::Size())
        return;
    for (Canvas* canvas : m_canvases)
        canvas->FitScreen();
}

void CanvasSystem::SettleLayouts()
{
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < kMaxLayoutPasses; ++pass) {
        hasChanged = false;
        for (LayoutGroup* layout : m_layouts)
            hasChanged |= layout->ArrangeIfChanged();
    }
}

}  // namespace Quillo
