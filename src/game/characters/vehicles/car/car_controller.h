#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

class CarEngine;

/// Drives a CarEngine towards a wished direction of travel: full throttle along it, full lock until the car points
/// its way, and the steering eased in over a few calls.
class CarController final : public Component {
public:
    enum class CarBehaviour { ForwardFollow, ForwardAndBackwardFollow };

    bool m_enableDebugVisuals = false;        ///< Draws the target direction while editing; nothing here.
    bool m_reverseBackwardDirection = false;  ///< Turns the other way while the throttle is not forward.
    CarBehaviour m_carBehaviour = CarBehaviour::ForwardFollow;  ///< Forward-only softens a target not behind.
    float m_followBackDotThreshold = 0.95f;
    Handle<CarEngine> m_targetCar;
    float m_forwardDotThreshold = 0.95f;  ///< Within it of the target's way, the car goes straight.

    /// Straight to the engine.
    void SetInput(float acceleration, float rotation, bool brake);
    /// A stick's direction, right along x and forward along z.
    void SetInput(Vec2 direction, bool brake) { SetInput(direction, kRight, kForward, brake); }
    void SetInput(Vec2 direction, Vec3 right, Vec3 forward, bool brake);
    /// Towards a target direction in the world; a zero one lets the steering settle.
    void SetInput(bool brake, Vec3 target);

    Vec3 TargetOffset() const { return m_targetOffset; }
    float LastRotation() const { return m_lastRotation; }

private:
    Vec3 m_targetOffset{0};
    float m_lastRotation = 0;
};

}  // namespace Quillo
