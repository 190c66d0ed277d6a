#pragma once

namespace Quillo {

class Analytics;
class Clock;
class Device;
class Files;
class Haptics;
class LifeCycle;
class Notifications;
class RatingPrompt;
class RewardedVideo;
class SettingsStore;

/// Everything outside the game, as a phone offers it. `DesktopPlatform` and `TwinPlatform` each fill one. All calls
/// and all reports are on the main thread.
///
///     Platform::Current().haptics.Play(HapticType::LightImpact);
struct Platform {
    Files& files;
    SettingsStore& settings;
    Clock& clock;
    LifeCycle& lifeCycle;
    Device& device;
    RewardedVideo& video;
    Analytics& designAnalytics;
    Analytics& customAnalytics;
    Analytics& social;
    Notifications& notifications;
    Haptics& haptics;
    RatingPrompt& rating;

    /// A checked failure when there is none.
    static Platform& Current();
};

/// A platform that is the current one for as long as it lives.
class CurrentPlatform : public Platform {
public:
    explicit CurrentPlatform(const Platform& services);
    ~CurrentPlatform();
    CurrentPlatform(const CurrentPlatform&) = delete;
    CurrentPlatform& operator=(const CurrentPlatform&) = delete;

private:
    Platform* m_outer;
};

}  // namespace Quillo
