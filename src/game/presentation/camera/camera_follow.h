#pragma once

#include "game/core/containers/singleton.h"

namespace Quillo {

/// Keeps its object at an offset from another: for a scene that needs no more of a camera than that.
class CameraFollow final : public Singleton<CameraFollow> {
public:
    enum class UpdateMethod { Update, PhysicsStep, LateUpdate };

    bool m_followCharacter = true;
    Handle<Transform> m_characterToFollow;
    bool m_useLerp = false;
    float m_smoothSpeed = 0.125f;  ///< Seconds that it roughly takes to catch up.
    UpdateMethod m_updateMethod = UpdateMethod::Update;
    Vec3 m_offset;  ///< Left at zero, it is taken from where the two stand at first.

    static bool UseLerp() { return Instance()->m_useLerp; }
    static void SetUseLerp(bool useLerp) { Instance()->m_useLerp = useLerp; }

    void UpdateOffset();

private:
    void OnRegistered() override;
    void OnPhysicsStep() override { FollowIn(UpdateMethod::PhysicsStep); }
    void OnUpdate() override { FollowIn(UpdateMethod::Update); }
    void OnLateUpdate() override { FollowIn(UpdateMethod::LateUpdate); }
    void FollowIn(UpdateMethod method);

    Vec3 m_currentVelocity;
};

}  // namespace Quillo
