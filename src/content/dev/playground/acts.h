#pragma once

// What goes on in the playground.

#include "content/people/ragdoll_rig.h"
#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace Quillo {
class Animator;
class NavAgent;
class ParticleEmitter;
class VirtualCamera;
class Wheel;
}  // namespace Quillo

namespace Quillo::Content::Playground {

/// Sends its agent from one random spot of an area to the next.
class Stroller final : public Component {
public:
    Handle<NavAgent> m_agent;
    Handle<Animator> m_animator;
    Bounds m_area;

private:
    void OnUpdate() override;
};

/// Tells when anything enters its trigger.
class PressurePad final : public Component, public TriggerListener {
public:
    Event<> onPressed;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Lobs its Body at a target, over and over.
class Lobber final : public Component {
public:
    Vec3 m_target;

private:
    void OnStart() override;
    Routine LobCR(Vec3 home);
};

/// Falls as a ragdoll when a body enters its trigger, and gets up again.
class Dummy final : public Component, public TriggerListener {
public:
    Handle<Animator> m_animator;
    Handle<ParticleEmitter> m_hitEffect;
    RagdollRig m_rig;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine FallCR(Vec3 blow);
    void SetLimp(bool limp);
};

/// Drives its Body round and round.
class CirclingCar final : public Component {
public:
    struct Corner {
        Handle<Wheel> wheel;
        Handle<Transform> model;
        bool steers;
    };

    std::vector<Corner> m_corners;
    Vec3 m_center;
    float m_radius = 3;

private:
    void OnPhysicsStep() override;
    void OnUpdate() override;
};

/// Shows a second camera every other few seconds.
class CameraSwitch final : public Component {
public:
    Handle<VirtualCamera> m_closeUp;

private:
    void OnUpdate() override;
};

}  // namespace Quillo::Content::Playground
