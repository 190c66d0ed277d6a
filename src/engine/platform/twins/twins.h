#pragma once

#include "engine/platform/services/analytics.h"
#include "engine/platform/services/clock.h"
#include "engine/platform/services/device.h"
#include "engine/platform/services/haptics.h"
#include "engine/platform/services/notification_schedule.h"
#include "engine/platform/services/stand_in_video.h"

#include <optional>
#include <string>
#include <vector>

// The services as tests and the driver see them: what they answer can be set, and what they are asked is recorded.
namespace Quillo {

/// Stands still until it is advanced.
class TwinClock final : public Clock {
public:
    static constexpr int64_t kDefaultUtc = 1'750'075'200;  ///< Noon on 16 June 2025.

    int64_t UtcSeconds() const override { return m_utcAtZero + int64_t(m_seconds); }
    double SteadySeconds() const override { return m_seconds; }

    void Advance(double seconds) { m_seconds += seconds; }
    /// As a player sets the date: steady time does not notice.
    void SetUtc(int64_t seconds) { m_utcAtZero = seconds - int64_t(m_seconds); }

private:
    int64_t m_utcAtZero = kDefaultUtc;
    double m_seconds = 0;
};

class TwinDevice final : public Device {
public:
    bool m_networkReachable = true;
    Language m_language;
    std::vector<std::string> m_openedAddresses;

    bool IsNetworkReachable() const override { return m_networkReachable; }
    Language PreferredLanguage() const override { return m_language; }

private:
    void OpenInBrowser(const std::string& address) override { m_openedAddresses.push_back(address); }
};

class TwinAnalytics final : public Analytics {
public:
    std::vector<AnalyticsEvent> m_events;

private:
    void Deliver(const AnalyticsEvent& event) override { m_events.push_back(event); }
};

class TwinHaptics final : public Haptics {
public:
    std::vector<HapticType> m_felt;

private:
    void Vibrate(HapticType type) override { m_felt.push_back(type); }
};

class TwinNotifications final : public NotificationSchedule {
public:
    std::vector<Notification> m_scheduled;
    std::vector<int> m_cancelled;

    using NotificationSchedule::NotificationSchedule;

    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
};

class TwinVideo final : public StandInVideo {
public:
    /// Makes no report and holds no frame, so that a test can raise the reports itself, in any order or never.
    bool m_silent = false;

    std::string m_key;
    std::optional<bool> m_consent;          ///< None until `Initialize`.
    std::vector<std::string> m_placements;  ///< Of each `Show`.

    void Initialize(std::string_view key, bool userConsents) override;
    void Show(std::string_view adUnit, std::string_view placement) override;
    void Advance(float seconds) override;
};

}  // namespace Quillo
