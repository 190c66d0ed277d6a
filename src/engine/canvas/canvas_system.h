#pragma once

#include "engine/canvas/board_layout.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/pointer_router.h"
#include "engine/scene/runtime.h"

namespace Quillo {

class Canvas;
class LayoutGroup;

/// Knows the live canvases and layout groups, and gives them their turns in the frame; then lays out the world's
/// boards.
class CanvasSystem final : public System {
public:
    CanvasSystem();

    void Add(Canvas& canvas) { m_canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }
    void Add(LayoutGroup& layout) { m_layouts.push_back(&layout); }
    void Remove(LayoutGroup& layout) { std::erase(m_layouts, &layout); }

    /// Valid until the next call. The walks through the canvases change nothing, so they can share one list.
    const std::vector<Canvas*>& CanvasesInDrawingOrder();
    Painter& GetPainter() { return m_painter; }

    void Run(Phase phase) override;

private:
    void FollowScreen();
    void SettleLayouts();

    std::vector<Canvas*> m_canvases;
    std::vector<Canvas*> m_drawingOrder;
    std::vector<LayoutGroup*> m_layouts;
    Vec2 m_screenSize;
    Painter m_painter;
    PointerRouter m_router;
    BoardLayout m_boardLayout;
};

}  // namespace Quillo
