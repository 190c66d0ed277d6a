/*
 * Plays wheel notches as a two-finger pinch. Turn() adds to the pending change of the gap, and
 * Update() works it off frame by frame: fingers down, moves, then a cancel.
 */
#include "engine/platform/desktop/wheel_pinch.h"

#include "engine/platform/game_host.h"
#include "engine/platform/screen.h"

namespace Quillo {
namespace {

constexpr int kFirstFinger = 1000;  ///< Beyond the ids of real fingers.

// Canvas pixels.
constexpr float kFirstGap = 500;
constexpr float kGapRange = 400;
constexpr float kGapPerNotch = 90;
constexpr float kGapPerFrame = 30;

}  // namespace

void WheelPinch::Turn(float notches)
{
    // One notch is 90 pixels, which takes three moves of 30.
    m_pending = std::clamp(m_pending + notches * kGapPerNotch, -kGapRange, kGapRange);
}

void WheelPinch::Update()
{
    if (m_gap == 0) {
        if (m_pending != 0 && Input::Touches().empty()) {
            m_gap = kFirstGap;
            Feed(TouchPhase::Began);
        }
    } else if (m_pending == 0 || std::abs(m_gap - kFirstGap) >= kGapRange) {
        // Cancelled, not lifted: lifting would click whatever lies under the fingers.
        Feed(TouchPhase::Canceled);
        // What is still pending starts another pinch from the first gap.
        m_gap = 0;
    } else {
        // The gap is more than 100 here, so a step of 30 cannot bring it to the 0 that means no
        // fingers.
        const float step = std::clamp(m_pending, -kGapPerFrame, kGapPerFrame);
        m_pending -= step;
        m_gap += step;
        Feed(TouchPhase::Moved);
    }
}

void WheelPinch::Feed(TouchPhase phase)
{
    const Vec2 centre = Screen::Size() / 2.0f;
    m_host.FeedTouch(kFirstFinger, phase, centre - Vec2(m_gap / 2, 0));
    m_host.FeedTouch(kFirstFinger + 1, phase, centre + Vec2(m_gap / 2, 0));
}

}  // namespace Quillo
