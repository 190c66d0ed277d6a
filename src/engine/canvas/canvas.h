#pragma once

#include "engine/canvas/rect_transform.h"

namespace Quillo {

/// The root of an interface: a rectangle that follows the screen. What is below it is drawn in sibling order, each
/// parent before its children. Inside another canvas it keeps its own rectangle and only changes the order.
class Canvas final : public Element {
public:
    int m_sortOrder = 0;  ///< Higher is drawn later and hit first; of equals, the one enabled later.

    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades and gates everything at and below its object. Nested groups multiply.
class CanvasGroup final : public Element {
public:
    float m_alpha = 1;
    bool m_isInteractable = true;  ///< When off, buttons and sliders still stop a pointer but do not answer.
    bool m_blocksPointer = true;   ///< When off, a pointer passes through. Alpha has no say in this.
};

/// Cuts the drawing and the pointer area of everything below its object to its upright rectangle.
class RectMask final : public Element {
public:
    float m_cornerRadius = 0;  ///< Canvas pixels. Of nested masks, only the innermost is rounded.
    Insets m_insets;           ///< What it leaves out of its rectangle.
};

}  // namespace Quillo
