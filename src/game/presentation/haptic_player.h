#pragma once

#include "engine/base/class_wide.h"
#include "engine/platform/services/haptic_type.h"

#include <limits>

namespace Quillo {

/// The gate in front of the haptics service: it drops an impulse that comes too soon after the last, so that a burst
/// of events does not buzz. Intervals are seconds of game time. An `instant` impulse always passes.
class HapticPlayer {
public:
    static void PlayGlobalHaptic(HapticType type, bool instant = false);
    static void SetGlobalMinInterval(float seconds) { m_globalMinInterval = seconds; }
    static bool CanPlayGlobal();

    /// A player with an interval of its own, on top of the global one.
    explicit HapticPlayer(float minInterval) : m_minInterval(minInterval) {}

    void PlayHaptic(HapticType type, bool instant = false);
    bool CanPlay() const;

private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    static inline ClassWide<double> m_globalLastPlayTime{kNever};
    static inline ClassWide<float> m_globalMinInterval;

    double m_lastPlayTime = kNever;
    float m_minInterval;
};

}  // namespace Quillo
