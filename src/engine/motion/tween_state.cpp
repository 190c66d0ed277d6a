/*
 * Turns elapsed time into passes, eased progress and callbacks, and keeps the list of running
 * tweens. Run adds the frame's delta to each tween that is playing and calls Seek, which begins
 * the tween if need be, finishes the passes gone by and applies the current one. A sequence calls
 * Seek on its own children in the same way.
 */
#include "engine/motion/tween_state.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/time.h"

namespace Quillo {

double TweenState::Length() const { return passes == kForever ? double(kInfinity) : double(duration) * passes; }

TweenState::Extras& TweenState::GetExtras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void TweenState::EnsureBegun()
{
    if (std::exchange(m_hasBegun, true))
        return;
    const float distance = Begin();
    // Until here the duration holds a speed: a distance of 10 at 4 units a second takes 2.5
    // seconds.
    if (isSpeedBased)
        duration = duration > 0 ? distance / duration : 0;
    // Endless passes that take no time would never get past this frame.
    if (!(duration > Time::kTolerance)) {
        duration = 0;
        passes = std::max(passes, 1);
    }
}

void TweenState::Seek(double time)
{
    EnsureBegun();
    // Settled before the division: with a duration of 0 the length is 0 too, so the tween is
    // complete and nothing is divided by 0.
    const bool isComplete = time + Time::kTolerance >= Length();
    const double position = isComplete ? 0 : time / duration;
    const int64_t pass = isComplete ? passes - 1 : int64_t(position);

    // With passes of 1 second, a jump from 0.5 to 2.25 finishes passes 0 and 1, then shows pass 2
    // at 0.25. When time runs back, m_pass drops without callbacks.
    for (m_pass = std::min(m_pass, pass); m_pass < pass && IsActive(); ++m_pass)
        FinishPass();
    if (!IsActive())
        return;

    Show(pass, isComplete ? 1 : float(position - double(pass)));
    Notify(&Extras::onUpdate);
    if (!isComplete)
        return;

    Notify(&Extras::onStepComplete);
    if (IsActive()) {
        hasEnded = !isNested;
        // Called through a copy, since the callback may set another onComplete while it runs.
        if (m_extras)
            Callback<>(m_extras->onComplete)();
    }
}

void TweenState::FinishPass()
{
    Show(m_pass, 1);
    Notify(&Extras::onStepComplete);
    if (loop == Loop::Restart && IsActive())
        Rewind();
}

void TweenState::Show(int64_t pass, float fraction)
{
    // Odd yoyo passes run backwards: 0.25 into pass 1 shows 0.75.
    const float t = loop == Loop::Yoyo && pass % 2 == 1 ? 1 - fraction : fraction;
    Apply(m_extras && !m_extras->curve.IsEmpty() ? m_extras->curve.Evaluate(t) : Eased(ease, t, overshoot));
}

void TweenState::Notify(Callback<> Extras::* callback)
{
    if (m_extras && IsActive())
        (*m_extras.*callback)();
}

Handle<TweenState> TweenSystem::Start(const Tracked* target, float duration, std::unique_ptr<TweenState> state)
{
    if (!target)
        return {};
    state->target = target->GetLifetime();
    state->duration = duration > 0 ? duration : 0;
    return GetSystem<TweenSystem>().m_tweens.emplace_back(std::move(state)).get();
}

std::unique_ptr<TweenState> TweenSystem::Release(const TweenState* state)
{
    const auto found =
        std::find_if(m_tweens.rbegin(), m_tweens.rend(), [=](auto& each) { return each.get() == state; });
    // The emptied slot stays in the list until Run erases it, so a release from a callback doesn't
    // shift the tweens still to be run.
    return found == m_tweens.rend() ? nullptr : std::move(*found);
}

void TweenSystem::Run(Phase phase)
{
    if (phase != Phase::Tweens)
        return;

    const float scaledDelta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    bool hasGaps = false;
    // Those that a callback starts begin with the next frame.
    for (size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        // A plain pointer stays good even if a callback starts a tween and the vector reallocates.
        TweenState* tween = m_tweens[i].get();
        if (!tween || !tween->IsActive()) {
            hasGaps = true;
            continue;
        }
        const float delta = tween->isUnscaled ? unscaledDelta : scaledDelta;
        if (tween->isPaused || delta <= 0)
            continue;
        tween->elapsed += delta;
        try {
            if (tween->elapsed + Time::kTolerance >= tween->delay)
                tween->Seek(std::max(tween->elapsed - tween->delay, 0.0));
        } catch (const std::logic_error& failure) {
            // A tween that throws a logic error ends alone; the others still run.
            tween->hasEnded = true;
            Log::Error("in a tween: {}", failure.what());
        }
    }
    if (hasGaps)
        std::erase_if(m_tweens, [](const auto& tween) { return !tween || !tween->IsActive(); });
}

}  // namespace Quillo
