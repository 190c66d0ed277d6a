/*
 * Decides when to ask the player for a rating, and remembers the progress in the settings.
 * Initialize must come first, as Request does nothing without rules. Request counts itself as an
 * event, checks IsDue and raises onOpened; Close then takes the answer, and any but "later" ends
 * the asking for good.
 */
#include "engine/platform/services/rating_prompt.h"

#include "engine/platform/services/clock.h"
#include "engine/platform/services/device.h"
#include "engine/platform/storage/settings_store.h"

#include <algorithm>

namespace Quillo {
namespace {

constexpr std::string_view kInstalledAt = "Rating.InstalledAt";
constexpr std::string_view kOpenedAt = "Rating.OpenedAt";
constexpr std::string_view kEvents = "Rating.Events";
constexpr std::string_view kSettled = "Rating.Settled";

constexpr double kSecondsPerHour = 3600;

}  // namespace

RatingPrompt::RatingPrompt(SettingsStore& settings, const Clock& clock, Device& device)
    : m_settings(settings), m_clock(clock), m_device(device), m_launchTime(clock.SteadySeconds())
{
}

void RatingPrompt::Initialize(Rules rules)
{
    m_rules = std::move(rules);
    // Written once, so later launches keep the first time.
    if (!m_settings.Has(kInstalledAt))
        m_settings.SetDouble(kInstalledAt, double(m_clock.UtcSeconds()));
}

void RatingPrompt::CountEvent()
{
    // The count stops at the number needed and so cannot grow without end.
    if (const int events = m_settings.GetInt(kEvents); m_rules && events < m_rules->minCustomEvents)
        m_settings.SetInt(kEvents, events + 1);
}

void RatingPrompt::Request()
{
    if (!m_rules || m_open || m_settings.Has(kSettled))
        return;
    // With a minimum of 3 and no other events, the first two requests stop below and the third can
    // pass.
    CountEvent();
    if (!IsDue())
        return;
    // Noted now, so that ending the game over the dialog counts as "later".
    m_settings.SetDouble(kOpenedAt, double(m_clock.UtcSeconds()));
    // Set before the signal, so that a listener may call Close at once.
    m_open = true;
    onOpened.Raise();
}

void RatingPrompt::Close(Answer answer)
{
    // Without an open dialog this does nothing, so a second answer is ignored.
    if (!std::exchange(m_open, false) || answer == Answer::Later)
        return;
    m_settings.SetInt(kSettled, 1);
    if (answer == Answer::Rate && !m_rules->storeAddress.empty())
        m_device.OpenAddress(m_rules->storeAddress);
}

// All four conditions must hold. The time since launch comes from the steady clock, which the
// player cannot set.
bool RatingPrompt::IsDue() const
{
    return m_settings.GetInt(kEvents) >= m_rules->minCustomEvents &&
           HoursSince(kInstalledAt) >= m_rules->delayAfterInstallHours &&
           HoursSince(kOpenedAt) >= m_rules->postponeCooldownHours &&
           (m_clock.SteadySeconds() - m_launchTime) / kSecondsPerHour >= m_rules->delayAfterLaunchHours;
}

double RatingPrompt::HoursSince(std::string_view key) const
{
    // A clock set back would give a negative time, which counts as 0; 7200 seconds give 2 hours.
    return std::max(double(m_clock.UtcSeconds()) - m_settings.GetDouble(key), 0.0) / kSecondsPerHour;
}

}  // namespace Quillo
