#pragma once

#include "engine/base/event.h"
#include "engine/canvas/control.h"

namespace Quillo {

/// The lowrider's tap area: a touch that goes down on it is a tap.
class LowriderInputDetector final : public Control {
public:
    static inline StaticEvent<> onTapAction;

private:
    void OnPointerDown(const Pointer& /*pointer*/) override { onTapAction.Raise(); }
    bool TakesDrags() const override { return false; }
};

}  // namespace Quillo
