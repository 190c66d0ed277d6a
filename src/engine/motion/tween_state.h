#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/runtime.h"

#include <memory>

namespace Quillo {

/// The timing of one tween; a subclass says what it moves. Private to the motion layer.
struct TweenState : Tracked {
    /// What most tweens do without, kept apart so that the rest stays small.
    struct Extras {
        Curve curve;
        Callback<> onUpdate;
        Callback<> onStepComplete;
        Callback<> onComplete;
    };

    virtual ~TweenState() = default;

    bool IsActive() const { return !hasEnded && target.IsAlive(); }
    /// From its start to the end of its last pass.
    double Length() const;
    Extras& GetExtras();

    /// Shows the moment `time` after its start, with the callbacks that lie on the way there.
    void Seek(double time);
    /// Reads the start value, unless that has been done.
    void EnsureBegun();

    Lifetime target;
    double elapsed = 0;  ///< The delay included.
    float delay = 0;
    float duration = 0;  ///< Of one pass.
    float overshoot = kDefaultOvershoot;
    int passes = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool isSpeedBased = false;
    bool isRelative = false;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isNested = false;  ///< A sequence may play it again, so completing does not end it.
    bool isCompleting = false;
    bool hasEnded = false;

private:
    /// Reads the start value and returns the distance to go.
    virtual float Begin() = 0;
    /// `progress` is eased, and may overshoot 0..1.
    virtual void Apply(float progress) = 0;
    /// Before a pass that restarts.
    virtual void Rewind() {}

    void Show(int64_t pass, float fraction);
    void Notify(Callback<> Extras::* callback);
    void FinishPass();

    bool m_hasBegun = false;
    int64_t m_pass = 0;
    std::unique_ptr<Extras> m_extras;
};

/// Owns and advances the tweens that are in no sequence, oldest first.
class TweenSystem : public System {
public:
    /// Empty for a null target.
    static Handle<TweenState> Start(const Tracked* target, float duration, std::unique_ptr<TweenState> state);
    /// Hands a tween over to a sequence; null if another has it already.
    std::unique_ptr<TweenState> Release(const TweenState* state);

    template <class Visitor>
    void ForEachOf(const Tracked* target, Visitor visit)
    {
        for (size_t i = 0, count = target ? m_tweens.size() : 0; i < count; ++i) {
            if (m_tweens[i] && m_tweens[i]->target == target->GetLifetime())
                visit(Tween(m_tweens[i].get()));
        }
    }

private:
    void Run(Phase phase) override;

    std::vector<std::unique_ptr<TweenState>> m_tweens;
};

}  // namespace Quillo
