/*
 * Edits and controls a tween through its handle. The setters go through Edit, which changes the
 * shared state if there is one and returns the same tween, so calls chain and do nothing on an
 * empty handle. They only store values for TweenState to read later; Complete instead runs the
 * tween to its end at once.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_state.h"

namespace Quillo {
namespace {

template <class Change>
Tween Edit(const Handle<TweenState>& state, Change change)
{
    if (state)
        change(*state);
    return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const
{
    return Edit(m_state, [&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween Tween::SetEase(Curve curve) const
{
    // A curve that isn't empty wins over the ease, whichever was set last.
    return Edit(m_state, [&](TweenState& state) { state.GetExtras().curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const
{
    return Edit(m_state, [&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, Loop loop) const
{
    return Edit(m_state, [&](TweenState& state) {
        // Any negative count means forever, and 0 means one pass.
        state.passes = count < 0 ? kForever : std::max(count, 1);
        state.loop = loop;
    });
}

Tween Tween::SetSpeedBased() const
{
    return Edit(m_state, [](TweenState& state) { state.isSpeedBased = true; });
}

Tween Tween::SetRelative() const
{
    return Edit(m_state, [](TweenState& state) { state.isRelative = true; });
}

Tween Tween::SetUnscaled() const
{
    return Edit(m_state, [](TweenState& state) { state.isUnscaled = true; });
}

Tween Tween::OnUpdate(Callback<> callback) const
{
    return Edit(m_state, [&](TweenState& state) { state.GetExtras().onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Callback<> callback) const
{
    return Edit(m_state, [&](TweenState& state) { state.GetExtras().onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const
{
    return Edit(m_state, [&](TweenState& state) { state.GetExtras().onComplete = std::move(callback); });
}

bool Tween::IsActive() const { return m_state && m_state->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !m_state->isPaused; }

void Tween::Pause() const
{
    Edit(m_state, [](TweenState& state) { state.isPaused = true; });
}

void Tween::Play() const
{
    Edit(m_state, [](TweenState& state) { state.isPaused = false; });
}

void Tween::Kill() const
{
    // Only the flag is set; the system drops the state later, so a tween may be killed from its
    // own callback.
    Edit(m_state, [](TweenState& state) { state.hasEnded = true; });
}

void Tween::Complete() const
{
    if (!IsActive())
        return;
    // A callback may overwrite this very handle with the next tween.
    TweenState& state = *m_state;
    // If a callback on the way calls Complete again, the inner call doesn't seek but just ends the
    // tween.
    if (state.passes != kForever && !std::exchange(state.isCompleting, true)) {
        // A speed-based tween knows its duration, and so its length, only once it has begun.
        state.EnsureBegun();
        state.Seek(state.Length());
    }
    // Needed for an endless tween, which skips the seek, and for a nested one, which Seek leaves
    // active.
    state.hasEnded = true;
}

}  // namespace Quillo
