#pragma once

#include "engine/platform/services/haptic_type.h"

namespace Quillo {

class Haptics {
public:
    virtual ~Haptics() = default;

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    /// Nothing is felt while switched off, nor for `None` or a number outside the enumeration.
    void Play(HapticType type)
    {
        if (m_enabled && type >= HapticType::Selection && type < HapticType::None)
            Vibrate(type);
    }

private:
    virtual void Vibrate(HapticType type) = 0;

    bool m_enabled = true;
};

}  // namespace Quillo
