#pragma once

#include "engine/motion/tween.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class Animator;
class Character;

/// Hears each look-at pass of an animator that an AnimatorIKDelegate relays.
class AnimatorIKReceiver : public Component {
public:
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
};

/// Sits beside an animator and hands its look-at passes on.
class AnimatorIKDelegate final : public Component {
public:
    Handle<AnimatorIKReceiver> receiver;

private:
    void OnCreate() override;
};

/// Turns a bystander's head towards the first character who comes near, and back ahead when nobody is.
class IKStareAtPlayer final : public AnimatorIKReceiver, public TriggerListener {
public:
    Handle<Animator> m_animator;

    float LookWeight() const { return m_IKValue; }
    Vec3 LookPoint() const { return m_IKPos; }
    void OnAnimatorIK(int layerIndex) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Vec3 EyeLevel(const Transform& transform) const;

    std::vector<Handle<Character>> m_charactersNearby;
    float m_IKValue = 0;
    bool m_hadIK = false;
    Tween m_weight;
    Vec3 m_IKPos;
};

}  // namespace Quillo
