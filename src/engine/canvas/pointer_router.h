#pragma once

#include "engine/canvas/control.h"
#include "engine/platform/input.h"

#include <vector>

namespace Quillo {

/// Turns touches into calls on controls. A finger belongs to the control that it pressed until it is lifted.
class PointerRouter {
public:
    void Route(const Touch& touch);

private:
    struct Press {
        Pointer pointer;
        Handle<Control> control;
    };

    void Begin(const Touch& touch);
    static void Drag(Press& press);
    static void End(const Press& press, bool mayClick);

    std::vector<Press> m_presses;
};

}  // namespace Quillo
