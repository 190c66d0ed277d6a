#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace Quillo {

class Transform;

/// What a camera sees.
struct Shot {
    Vec3 position;
    Quat rotation = kNoRotation;
    float fieldOfView = 60;
    float orthographicSize = 5;
};

/// A point of view that the CameraBlender may show. With no targets it is its object's pose; with them, it moves and
/// turns its object while it is shown. The fields may be changed at any time.
class VirtualCamera final : public Component {
public:
    Handle<Transform> m_follow;
    Vec3 m_followOffset;  ///< From the followed object, along the world's axes.
    /// The offset turns with the followed object's yaw, to stay before its face or behind its back.
    bool m_turnsWithTarget = false;
    float m_damping = 0;  ///< Seconds in which it makes up all but a hundredth of its lag.
    Handle<Transform> m_lookAt;
    Vec3 m_lookAtOffset;           ///< Along the world's axes.
    float m_fieldOfView = 60;      ///< Vertical, in degrees.
    float m_orthographicSize = 5;  ///< Counts when the real camera is orthographic.
    /// Seconds of a blend to this camera, in place of the blender's own. 0 cuts.
    std::optional<float> m_blendTime;

    /// The live camera of the highest priority is shown; among equals, the last to be enabled or changed.
    int Priority() const { return m_priority; }
    void SetPriority(int priority);

    /// Its target has jumped: the next frame shows it there, with no lag and no blend.
    void Cut() { m_isCutting = true; }

private:
    friend class CameraBlender;

    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds, bool snaps);
    /// Once a frame while it is shown.
    Shot Film(float seconds);

    Vec3 m_trackedPosition;
    int m_priority = 0;
    bool m_isCutting = false;
    std::optional<uint64_t> m_filmedFrame;
};

}  // namespace Quillo
