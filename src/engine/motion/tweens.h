#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/motion/tween.h"

#include <string>

namespace Quillo {

class Transform;

enum class Axis { X, Y, Z };

/// How a rotation gets to its Euler angles.
enum class Turn {
    Shortest,  ///< Each angle by its shorter way round.
    Direct,    ///< From the angles as they read (0..360) to the given ones, past 360 if need be.
    Additive,  ///< By the given angles, about the object's own axes.
};

/// Starts tweens. Durations are seconds of game time, and a null target gives an empty tween. Where two move the
/// same thing, the newer one wins for as long as it runs.
namespace Tweens {

/// Any float, Vec2, Vec3 or Color that belongs to `target`. `get` is asked once, when the tween starts.
template <class T>
Tween Property(const Tracked* target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float duration);

/// The same through a pair of methods: `Property(image, &Image::Fill, &Image::SetFill, 1.0f, 0.3f)`.
template <class Target, class Getter, class Setter, class T>
    requires std::is_member_function_pointer_v<Getter>
Tween Property(Target* target, Getter get, Setter set, T to, float duration)
{
    return Property<T>(target, [=] { return (target->*get)(); }, [=](T value) { (target->*set)(value); }, to, duration);
}

/// A plain number, handed to `set` at every step.
Tween Value(const Tracked* target, float from, float to, float duration, std::function<void(float)> set);

/// Types `text` code point by code point, keeping tags whole, over what `get` reads when it starts: each typed code
/// point overwrites one of that text from the left, and the rest of it shows until `text` is whole. Linear unless set;
/// its speed is in code points.
Tween TypeText(const Tracked* target, std::string text, float duration, std::function<std::string()> get,
               std::function<void(std::string_view)> set);

/// Calls back after a delay.
Tween After(float seconds, Callback<> callback);

/// An empty sequence, which dies with `target`.
TweenSequence Sequence(const Tracked* target);

Tween Move(Transform* target, Vec3 to, float duration);
Tween Move(Transform* target, Axis axis, float to, float duration);
Tween LocalMove(Transform* target, Vec3 to, float duration);
Tween LocalMove(Transform* target, Axis axis, float to, float duration);

Tween Rotate(Transform* target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween Rotate(Transform* target, Quat to, float duration);
Tween LocalRotate(Transform* target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Transform* target, Quat to, float duration);

Tween Scale(Transform* target, Vec3 to, float duration);
Tween Scale(Transform* target, float to, float duration);
Tween Scale(Transform* target, Axis axis, float to, float duration);

/// Moves to `to` in `jumps` arcs of that height.
Tween Jump(Transform* target, Vec3 to, float height, int jumps, float duration);
Tween LocalJump(Transform* target, Vec3 to, float height, int jumps, float duration);

/// Swings out by `punch` and rings back to the local value it started from, `vibrato` swings a second.
/// `elasticity` (0..1) is how far it swings to the other side.
Tween PunchPosition(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Trembles by up to `strength`, less and less, and ends on the local value it started from. Each swing heads back
/// the way the last one came, turned aside by up to `randomness` degrees (0..180) drawn from the simulation's
/// generator: 0 shakes to and fro on one line.
Tween ShakePosition(Transform* target, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Transform* target, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Transform* target, Vec3 strength, float duration, int vibrato = 10, float randomness = 90);

/// Every tween of that target, but not those inside another target's sequence.
void Kill(const Tracked* target);
void Complete(const Tracked* target);
bool IsTweening(const Tracked* target);

}  // namespace Tweens
}  // namespace Quillo
