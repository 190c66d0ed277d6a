#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

/// Leans a load away from where its carrier is going, and lets it swing back when he stops.
class StackSway : public Component {
public:
    float m_leanPerSpeed = 1.5f;  ///< Degrees for each unit a second.
    float m_maxLean = 10;         ///< Degrees.
    float m_stiffness = 110;      ///< Of the spring, per second squared.
    float m_damping = 7;          ///< Per second.

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    Vec3 m_lastPosition{};
    Vec3 m_lean{};  ///< The way its top points in the world; its length is in degrees.
    Vec3 m_leanSpeed{};
};

}  // namespace Quillo
