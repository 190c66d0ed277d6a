/*
 * Builds the tweens that move, turn, scale, punch and shake a transform. A Channel names the
 * property as a type, so each kind of motion is written once as a template, and the public
 * functions at the end only pair a motion with a channel. Slides go through StartValueTween; the
 * others start an EulerTween or a PathTween, which read the start value in Begin and compute each
 * later value from it. Jumps, punches and shakes run on a linear ease, since their paths already
 * shape the motion.
 */
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/motion/tweens.h"
#include "engine/motion/value_tween.h"
#include "engine/scene/transform.h"

namespace Quillo::Tweens {
namespace {

// The tweens below keep a plain pointer: none is applied once its target's lifetime is over.

/// One property of a transform.
template <auto getter, auto setter>
struct Channel {
    static auto Get(const Transform* target) { return (target->*getter)(); }
    static void Set(Transform* target, const auto& value) { (target->*setter)(value); }
};

using WorldPosition = Channel<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Channel<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using WorldRotation = Channel<&Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = Channel<&Transform::LocalRotation, &Transform::SetLocalRotation>;
using LocalEuler = Channel<&Transform::LocalEuler, &Transform::SetLocalEuler>;
using LocalScale = Channel<&Transform::LocalScale, static_cast<void (Transform::*)(Vec3)>(&Transform::SetLocalScale)>;

template <class C>
Tween Slide(Transform* target, Vec3 to, float duration)
{
    return StartValueTween(
        target, [=] { return C::Get(target); }, [=](const Vec3& value) { C::Set(target, value); }, to, duration);
}

template <class C>
Tween Slide(Transform* target, Axis axis, float to, float duration)
{
    const auto set = [=](float value) {
        // The whole vector is read again at each step, so tweens on different axes of one
        // transform can run side by side without undoing each other.
        Vec3 whole = C::Get(target);
        whole[int(axis)] = value;
        C::Set(target, whole);
    };
    return StartValueTween(target, [=] { return C::Get(target)[int(axis)]; }, set, to, duration);
}

// Turns by Euler angles. Direct and Shortest blend the angles themselves, so a Direct change of
// 360 is a full turn, which a blend of quaternions would lose; Additive multiplies a growing turn
// onto the start rotation, about the start's own axes.
template <class C>
class EulerTween final : public TweenState {
public:
    EulerTween(Transform* transform, Vec3 degrees, Turn turn) : m_transform(transform), m_change(degrees), m_turn(turn)
    {
    }

private:
    float Begin() override
    {
        m_start = C::Get(m_transform);
        m_from = ToEuler(m_start);
        // Here the target angles become a change. From 10 to 350, Direct turns by 340 and Shortest
        // by -20. A relative or Additive turn was given as a change and stays as it is.
        if (m_turn == Turn::Direct && !isRelative)
            m_change -= m_from;
        else if (m_turn == Turn::Shortest && !isRelative)
            PickShortestWay(m_change);
        // Qualified because the member TweenState::Length hides the function. The result, in
        // degrees, is the distance that a speed-based turn divides by its speed.
        return Quillo::Length(m_change);
    }

    /// Every rotation has two sets of Euler angles; the other one is nearer when the turn passes straight up or down.
    void PickShortestWay(Vec3 to)
    {
        const auto wayFrom = [&](Vec3 from) {
            return Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
        };
        // This is the same rotation in its other set of angles. If the start reads (80, 180, 180)
        // and the target is (120, 0, 0), the twin (100, 360, 360) leaves only 20 degrees about x,
        // while the first set leaves 180 about y and z as well.
        const Vec3 twin(180 - m_from.x, m_from.y + 180, m_from.z + 180);
        if (LengthSquared(wayFrom(twin)) < LengthSquared(wayFrom(m_from)))
            m_from = twin;
        // Measured from whichever set was chosen, because Apply adds the change to m_from.
        m_change = wayFrom(m_from);
    }

    void Apply(float progress) override
    {
        const Vec3 turned = m_change * progress;
        C::Set(m_transform, m_turn == Turn::Additive ? m_start * FromEuler(turned) : FromEuler(m_from + turned));
    }

    Transform* m_transform;
    Quat m_start;
    Vec3 m_from;
    Vec3 m_change;
    Turn m_turn;
};

/// Sets the channel to `path(start, progress)`.
template <class C, class Path>
class PathTween final : public TweenState {
public:
    PathTween(Transform* transform, Path path) : m_transform(transform), m_path(std::move(path)) {}

private:
    float Begin() override
    {
        // Each step works from this one reading, so errors don't add up from frame to frame, and a
        // path that returns to rest ends where it began.
        m_start = C::Get(m_transform);
        // A path counts as one unit long, so a speed-based tween with a speed of 2 takes half a
        // second.
        return 1;
    }

    void Apply(float progress) override { C::Set(m_transform, m_path(m_start, progress)); }

    Transform* m_transform;
    Path m_path;
    // A copy of what the channel holds, a vector or a quaternion. decltype doesn't evaluate the
    // call, so the null pointer is never used.
    decltype(C::Get(nullptr)) m_start;
};

template <class C, class Path>
Tween Follow(Transform* target, float duration, Path path)
{
    // A null target gives an empty tween: the new state only stores the pointer, and Start drops
    // the state.
    return Tween(TweenSystem::Start(target, duration, std::make_unique<PathTween<C, Path>>(target, std::move(path))));
}

template <class C>
Tween Turning(Transform* target, Vec3 degrees, float duration, Turn turn)
{
    return Tween(TweenSystem::Start(target, duration, std::make_unique<EulerTween<C>>(target, degrees, turn)));
}

template <class C>
Tween Turning(Transform* target, Quat to, float duration)
{
    // slerp takes the shorter arc, so this never turns by more than 180 degrees unless the ease
    // overshoots. Normalizing keeps rounding from leaving a quaternion that isn't of unit length.
    return Follow<C>(target, duration, [=](Quat from, float t) { return glm::normalize(glm::slerp(from, to, t)); });
}

template <class C>
Tween Jumping(Transform* target, Vec3 to, float height, int jumps, float duration)
{
    const auto path = [=](Vec3 from, float t) {
        // The part of the current jump that is done. The height factor 4 * arc * (1 - arc) is 0 at
        // both ends and 1 in the middle: with two jumps, t = 0.25 gives arc 0.5 and the full
        // height, and t = 0.5 gives arc 0, back on the line.
        const float arc = Repeat(t * float(std::max(jumps, 1)), 1);
        return LerpUnclamped(from, to, t) + kUp * (4 * height * arc * (1 - arc));
    };
    return Follow<C>(target, duration, path).SetEase(Ease::Linear);
}

// Vibrato is swings per second: 10 over half a second makes 5. The lower limit keeps Punching from
// dividing by 0, as it takes one off; the upper one bounds the table that Shaking fills.
int SwingCount(int vibrato, float duration) { return std::clamp(FloorToInt(float(vibrato) * duration), 2, 1000); }

template <class C>
Tween Punching(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    const auto swings = float(SwingCount(vibrato, duration) - 1);
    const auto path = [=](Vec3 rest, float t) {
        // Stays at 1 until the first peak and then falls evenly to 0 at the end. With 5 swings the
        // peak is at t = 0.1, where (1 - 0.1) / (1 - 0.1) is just 1, so the punch reaches its full
        // size once.
        const float fade = std::min((1 - t) / (1 - 0.5f / swings), 1.0f);
        const float swing = std::sin(t * swings * kPi) * fade;
        // Elasticity scales only the swings to the far side of rest: 0 never goes past it, and 1
        // swings as far as the fade allows.
        return rest + punch * (swing < 0 ? swing * Clamp01(elasticity) : swing);
    };
    return Follow<C>(target, duration, path).SetEase(Ease::Linear);
}

/// A unit direction within `degrees` of `from`, drawn from the simulation's generator.
Vec3 Deviated(Vec3 from, float degrees)
{
    // The cross product is perpendicular to `from`, so turning about it by an angle deviates by
    // exactly that angle.
    Vec3 axis = Cross(from, Random().InUnitSphere());
    // A draw almost parallel to `from` leaves no usable axis. The fallback crosses with a
    // coordinate axis that `from` is not close to.
    if (LengthSquared(axis) < 1e-6f)
        axis = Cross(from, std::abs(from.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    return Normalized(AngleAxis(Random().Range(0.0f, std::clamp(degrees, 0.0f, 180.0f)), Normalized(axis)) * from);
}

template <class C>
Tween Shaking(Transform* target, Vec3 strength, float duration, int vibrato, float randomness)
{
    const int swings = SwingCount(vibrato, duration);
    // The first and last offsets stay zero, so the shake leaves from rest and comes back to it.
    // The random draws are made now, not when the tween begins, so each loop repeats the same
    // shake.
    std::vector<Vec3> offsets(swings + 1);
    Vec3 direction = Deviated(Vec3(1, 0, 0), 180);
    for (int i = 1; i < swings; ++i) {
        // Each offset points back across rest, give or take `randomness` degrees; at 0 the shake
        // keeps to one line.
        if (i > 1)
            direction = Deviated(-direction, randomness);
        // With 5 swings the four offsets are scaled by 1, 0.8, 0.6 and 0.4.
        offsets[i] = direction * strength * (1 - float(i - 1) / float(swings));
    }
    const auto path = [=](Vec3 rest, float t) {
        const float position = Clamp01(t) * float(swings);
        // At t = 1 the position equals `swings`; the limit keeps i + 1 within the table, on its
        // last offset.
        const int i = std::min(int(position), swings - 1);
        return rest + Lerp(offsets[i], offsets[i + 1], Eased(Ease::InOutSine, position - float(i)));
    };
    return Follow<C>(target, duration, path).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Transform* target, Vec3 to, float duration) { return Slide<WorldPosition>(target, to, duration); }
Tween Move(Transform* target, Axis axis, float to, float duration)
{
    return Slide<WorldPosition>(target, axis, to, duration);
}

Tween LocalMove(Transform* target, Vec3 to, float duration) { return Slide<LocalPosition>(target, to, duration); }

Tween LocalMove(Transform* target, Axis axis, float to, float duration)
{
    return Slide<LocalPosition>(target, axis, to, duration);
}

Tween Rotate(Transform* target, Vec3 degrees, float duration, Turn turn)
{
    return Turning<WorldRotation>(target, degrees, duration, turn);
}

Tween Rotate(Transform* target, Quat to, float duration) { return Turning<WorldRotation>(target, to, duration); }

Tween LocalRotate(Transform* target, Vec3 degrees, float duration, Turn turn)
{
    return Turning<LocalRotation>(target, degrees, duration, turn);
}

Tween LocalRotate(Transform* target, Quat to, float duration) { return Turning<LocalRotation>(target, to, duration); }
Tween Scale(Transform* target, Vec3 to, float duration) { return Slide<LocalScale>(target, to, duration); }
Tween Scale(Transform* target, float to, float duration) { return Scale(target, Vec3(to), duration); }

Tween Scale(Transform* target, Axis axis, float to, float duration)
{
    return Slide<LocalScale>(target, axis, to, duration);
}

Tween Jump(Transform* target, Vec3 to, float height, int jumps, float duration)
{
    return Jumping<WorldPosition>(target, to, height, jumps, duration);
}

Tween LocalJump(Transform* target, Vec3 to, float height, int jumps, float duration)
{
    return Jumping<LocalPosition>(target, to, height, jumps, duration);
}

// Works on the local position, so the object still follows a moving parent during the punch.
Tween PunchPosition(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punching<LocalPosition>(target, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform* target, Vec3 strength, float duration, int vibrato, float randomness)
{
    return Shaking<LocalPosition>(target, strength, duration, vibrato, randomness);
}

// The punch is in degrees, added to the local Euler angles.
Tween PunchRotation(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punching<LocalEuler>(target, punch, duration, vibrato, elasticity);
}

Tween ShakeRotation(Transform* target, Vec3 strength, float duration, int vibrato, float randomness)
{
    return Shaking<LocalEuler>(target, strength, duration, vibrato, randomness);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 2 peaks at 2.2.
Tween PunchScale(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punching<LocalScale>(target, punch, duration, vibrato, elasticity);
}

// `strength` applies per axis, so a 0 leaves that axis still.
Tween ShakeScale(Transform* target, Vec3 strength, float duration, int vibrato, float randomness)
{
    return Shaking<LocalScale>(target, strength, duration, vibrato, randomness);
}

}  // namespace Quillo::Tweens
