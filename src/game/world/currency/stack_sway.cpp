/*
 * Drives a damped spring with the load's horizontal velocity, so the lean lags behind the motion
 * and swings past its rest.
 */
#include "game/world/currency/stack_sway.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr float kStill = 0.01f;

}  // namespace

// Without this, a move made while disabled would count as speed in the first step.
void StackSway::OnEnable() { m_lastPosition = GetTransform().Position(); }

void StackSway::OnPhysicsStep()
{
    Transform& load = GetTransform();
    const float step = Time::Delta();
    const Vec3 position = load.Position();
    const Vec3 velocity = Flat(position - std::exchange(m_lastPosition, position)) / step;
    const Vec3 pull = ClampLength(-velocity * m_leanPerSpeed, m_maxLean) - m_lean;
    if (Length(pull) < kStill && Length(m_leanSpeed) < kStill)
        return;

    m_leanSpeed += (pull * m_stiffness - m_leanSpeed * m_damping) * step;
    m_lean += m_leanSpeed * step;
    const Vec3 local = load.Parent()->DirectionToLocal(m_lean);
    // Leaning along x takes a turn about z, and the reverse.
    load.SetLocalEuler({local.z, 0, -local.x});
}

}  // namespace Quillo
