#pragma once

#include "engine/base/color.h"
#include "engine/canvas/rect_transform.h"

namespace Quillo {

class Painter;

/// Anything that is drawn on a canvas. It is painted afresh for each drawn frame, so its fields may simply be
/// written, and it costs nothing in a frame that is only simulated.
class Graphic : public Element {
public:
    Color m_color = kWhite;
    bool m_blocksPointer = false;  ///< Its rectangle stops a pointer, however transparent it is.

    /// Hands over its triangles, in its object's own space.
    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace Quillo
