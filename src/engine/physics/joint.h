#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

class Body;

/// Pins the Body of its object to another, as a limb to a trunk. The angles count from the pose that the two had when
/// the joint was created. Joined bodies do not collide. It costs nothing while its own body is kinematic.
class Joint final : public Component {
public:
    Handle<Body> m_connected;  ///< Without one, or while that is kinematic, the joint holds on to the world.
    Vec3 m_anchor;             ///< The pivot, in its object's space.
    Vec3 m_axis = kRight;      ///< What it bends about, in its object's space.
    float m_minBend = -45;     ///< Degrees about the axis, -180..180.
    float m_maxBend = 45;
    float m_swing = 20;  ///< Degrees either way about the two other axes, 0..80. 0 makes a hinge.

private:
    friend class Articulation;

    void OnCreate() override { RecordRestPose(); }
    void OnStart() override;
    void RecordRestPose();

    Quat m_restRotation = kNoRotation;  ///< Relative to the connected body.
    Handle<Body> m_restsOn;
};

}  // namespace Quillo
