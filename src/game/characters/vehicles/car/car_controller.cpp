/*
 * Turns a wished direction of travel into the throttle, steering and brake of m_targetCar. The
 * stick overload maps two axes to a world direction, and the target overload compares that with
 * the car's own axes. m_lastRotation carries the steering from call to call, so the wheels reach
 * their goal, or the centre, only if the calls keep coming.
 */
#include "game/characters/vehicles/car/car_controller.h"

#include "engine/scene/object.h"
#include "game/characters/vehicles/car/car_engine.h"

namespace Quillo {
namespace {

constexpr float kNoDirection = 1e-10f;  ///< Squared length under which a direction is none.
constexpr float kShortTarget = 1e-5f;
constexpr float kSteeringEase = 0.125f;  ///< The share of the way to the goal that the steering goes per call.

}  // namespace

void CarController::SetInput(float acceleration, float rotation, bool brake)
{
    m_targetCar->SetInput(acceleration, rotation, brake);
}

void CarController::SetInput(Vec2 direction, Vec3 right, Vec3 forward, bool brake)
{
    Vec3 target{0};
    if (Dot(direction, direction) >= kNoDirection) {
        const Vec3 sum = direction.x * right + direction.y * forward;
        if (Length(sum) >= kShortTarget)
            target = Normalized(sum);
    }
    SetInput(brake, target);
}

void CarController::SetInput(bool brake, Vec3 target)
{
    float throttle = 0;
    float steeringGoal = 0;
    if (Dot(target, target) >= kNoDirection) {
        const Transform& car = m_targetCar->GetTransform();
        const Vec3 forward = car.Forward();
        // Averaging with forward turns a target square to the right, (1, 0, 0) against (0, 0, 1),
        // into (0.5, 0, 0.5): throttle 0.71 and a steering goal of 1.
        if (m_carBehaviour == CarBehaviour::ForwardFollow && Dot(target, forward) >= -m_followBackDotThreshold)
            target = (forward + target) * 0.5f;
        m_targetOffset = target;
        const float along = Dot(target, forward);
        throttle = along > 0 ? Length(target) : -Length(target);
        if (std::abs(along) < m_forwardDotThreshold) {
            steeringGoal = Dot(target, car.Right()) > 0 ? 1.0f : -1.0f;
            if (m_reverseBackwardDirection && throttle <= 0)
                steeringGoal = -steeringGoal;
        }
    }
    // From 0 towards 1 this gives 0.125, then 0.234: an eighth of what is left each time.
    m_lastRotation += (steeringGoal - m_lastRotation) * kSteeringEase;
    m_targetCar->SetInput(throttle, m_lastRotation, brake);
}

}  // namespace Quillo
