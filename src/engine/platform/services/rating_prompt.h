#pragma once

#include "engine/base/event.h"

#include <optional>
#include <string>

namespace Quillo {

class Clock;
class Device;
class SettingsStore;

/// Decides when the player is asked to rate the game, and remembers his answer. The dialog is the listener's.
class RatingPrompt {
public:
    struct Rules {
        int minCustomEvents = 0;          ///< Over all launches, before the dialog may open.
        float postponeCooldownHours = 0;  ///< From one opening to the next.
        float delayAfterInstallHours = 0;
        float delayAfterLaunchHours = 0;
        std::string storeAddress;  ///< Where the player rates; with none he is only thanked.
    };

    enum class Answer { Rate, Later, Never };

    /// The dialog is to be shown, and to call `Close`.
    Event<> onOpened;

    RatingPrompt(SettingsStore& settings, const Clock& clock, Device& device);

    void Initialize(Rules rules);

    /// Counts one custom event without asking. Does nothing before `Initialize`.
    void CountEvent();
    /// Counts one custom event, and opens the dialog if the rules allow it. Does nothing before `Initialize`.
    void Request();

    bool IsOpen() const { return m_open; }
    void Close(Answer answer);

private:
    bool IsDue() const;
    double HoursSince(std::string_view key) const;

    SettingsStore& m_settings;
    const Clock& m_clock;
    Device& m_device;
    double m_launchTime;
    std::optional<Rules> m_rules;
    bool m_open = false;
};

}  // namespace Quillo
