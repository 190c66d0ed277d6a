#pragma once

#include "engine/base/callback.h"
#include "engine/base/curve.h"
#include "engine/motion/ease.h"

namespace Quillo {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A running tween or sequence. It starts by itself with the frame's tweens, reads its start value then, goes on
/// while its target is inactive, and dies with it. Every call is harmless on one that is empty or has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle<TweenState> state) : m_state(state) {}

    /// OutQuad unless set; Linear for a sequence.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or kForever.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Reads the duration as units a second.
    Tween SetSpeedBased() const;
    /// Reads the end value as an offset from the start.
    Tween SetRelative() const;
    /// Runs on while the time scale is 0.
    Tween SetUnscaled() const;

    /// Each takes an owner and a method or a lambda, as Callback does, and replaces the one set before.
    template <class Owner, class Function>
    Tween OnUpdate(Owner* owner, Function function) const
    {
        return OnUpdate({owner, std::move(function)});
    }

    /// At the end of each pass.
    template <class Owner, class Function>
    Tween OnStepComplete(Owner* owner, Function function) const
    {
        return OnStepComplete({owner, std::move(function)});
    }

    /// The tween is no longer active when this is called.
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const
    {
        return OnComplete({owner, std::move(function)});
    }

    Tween OnUpdate(Callback<> callback) const;
    Tween OnStepComplete(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Stops it where it is, with no callback.
    void Kill() const;
    /// Jumps to the end, with the callbacks on the way. An endless tween is only killed.
    void Complete() const;

protected:
    friend class TweenSequence;

    Handle<TweenState> m_state;
};

/// Tweens on one timeline. A tween that is added belongs to the sequence from then on; add before it starts.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    TweenSequence Append(Tween tween) const;
    /// Beside what was appended last.
    TweenSequence Join(Tween tween) const;
    TweenSequence Insert(float seconds, Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Callback<> callback) const;

    template <class Owner, class Function>
    TweenSequence AppendCallback(Owner* owner, Function function) const
    {
        return AppendCallback({owner, std::move(function)});
    }
};

}  // namespace Quillo
