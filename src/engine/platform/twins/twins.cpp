/*
 * Records what notifications and videos are asked for, then passes the call to the base class that
 * does the work.
 */
#include "engine/platform/twins/twins.h"

namespace Quillo {

int TwinNotifications::Schedule(const Notification& notification)
{
    m_scheduled.push_back(notification);
    return NotificationSchedule::Schedule(notification);
}

void TwinNotifications::Cancel(int id)
{
    m_cancelled.push_back(id);
    NotificationSchedule::Cancel(id);
}

void TwinVideo::Initialize(std::string_view key, bool userConsents)
{
    m_key = key;
    m_consent = userConsents;
    StandInVideo::Initialize(key, userConsents);
}

void TwinVideo::Show(std::string_view adUnit, std::string_view placement)
{
    // Recorded before anything else, so silent and failing shows count too.
    m_placements.emplace_back(placement);
    if (!m_silent)
        StandInVideo::Show(adUnit, placement);
}

void TwinVideo::Advance(float seconds)
{
    // Silence freezes the countdown and holds back reports already due.
    if (!m_silent)
        StandInVideo::Advance(seconds);
}

}  // namespace Quillo
