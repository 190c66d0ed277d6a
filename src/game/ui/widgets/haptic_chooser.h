#pragma once

#include "engine/platform/services/haptic_type.h"
#include "engine/scene/component.h"

namespace Quillo {

/// Carries the strength of the impulse that an animation event asks for.
class HapticChooser final : public Component {
public:
    HapticType hapticType = HapticType::Selection;
};

}  // namespace Quillo
