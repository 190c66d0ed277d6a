/*
 * Plays an advertisement as a countdown. The state runs from Off through Starting, Empty, Loaded
 * and Showing back to Empty. Requests change the state, and `Advance` later raises the reports, so
 * only `onProgress` can come from inside a request.
 */
#include "engine/platform/services/stand_in_video.h"

#include <algorithm>
#include <utility>

namespace Quillo {

void StandInVideo::Initialize(std::string_view, bool)
{
    if (m_state == State::Off)
        m_state = State::Starting;
}

bool StandInVideo::IsReady(std::string_view) const { return m_state == State::Loaded && m_supply != Supply::None; }

void StandInVideo::Load(std::string_view)
{
    if (m_state == State::Empty)
        m_state = State::Loaded;
}

void StandInVideo::Show(std::string_view adUnit, std::string_view)
{
    if (!IsReady(adUnit)) {
        // Only noted here; the next `Advance` reports it, and spends that call on the report
        // alone.
        m_failureDue = true;
    } else if (m_supply == Supply::Fail) {
        m_failureDue = true;
        m_state = State::Empty;
    } else {
        m_state = State::Showing;
        m_secondsLeft = kLength;
        onProgress.Raise(m_secondsLeft);
    }
}

void StandInVideo::Advance(float seconds)
{
    if (std::exchange(m_failureDue, false)) {
        onDisplayFailed.Raise();
    } else if (m_state == State::Starting) {
        m_state = State::Empty;
        onInitialized.Raise();
    } else if (m_state == State::Showing) {
        Play(seconds);
    }
}

void StandInVideo::Play(float seconds)
{
    // Stops at zero: steps of 2 seconds leave 1, then 0 rather than -1.
    m_secondsLeft = std::max(m_secondsLeft - seconds, 0.0f);
    onProgress.Raise(m_secondsLeft);
    if (m_secondsLeft > 0)
        return;
    // Set before the reports, so that a listener may call `Load` at once.
    m_state = State::Empty;
    onDisplayed.Raise();
    onHidden.Raise();
}

}  // namespace Quillo
