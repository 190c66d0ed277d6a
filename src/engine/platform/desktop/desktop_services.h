#pragma once

#include "engine/platform/services/clock.h"
#include "engine/platform/services/device.h"
#include "engine/platform/services/haptics.h"

namespace Quillo {

class SystemClock final : public Clock {
public:
    int64_t UtcSeconds() const override;
    double SteadySeconds() const override;
};

class DesktopDevice final : public Device {
public:
    /// The stand-ins for the online services are local, so they are always in reach.
    bool IsNetworkReachable() const override { return true; }
    Language PreferredLanguage() const override;

private:
    void OpenInBrowser(const std::string& address) override;
};

/// Rumbles the first device that can, if one was plugged in at the launch.
class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;

private:
    void Vibrate(HapticType type) override;

    void* m_motor = nullptr;  ///< Opaque, to keep SDL out of this header.
};

}  // namespace Quillo
