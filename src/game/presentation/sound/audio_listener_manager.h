#pragma once

#include "game/core/containers/singleton.h"

namespace Quillo {

class RotationConstraint;

/// Moves the listener, which is on its object, between the player and a minigame's own point.
class AudioListenerManager final : public Singleton<AudioListenerManager> {
public:
    Handle<Transform> m_defaultPositionTarget;

    /// Null stands for the default, to which the listener also returns when its target is destroyed.
    static void SetAudioListener(Transform* target);
    static void ResetPositionAudioListener() { SetAudioListener(nullptr); }

private:
    void OnRegistered() override { ResetPositionAudioListener(); }
    void OnLateUpdate() override;
    void SetTransform();

    Handle<Transform> m_currentPositionTraget;
};

/// Keeps the listener's left and right those of the screen, however its parent turns.
class AudioListenerSetter final : public Component {
public:
    Handle<RotationConstraint> m_constraint;

private:
    void OnCreate() override;
    void OnInit();
};

}  // namespace Quillo
