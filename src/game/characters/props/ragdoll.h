#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class Animator;
class Body;
class Collider;

/// Switches a body between its animation and loose limbs.
class Ragdoll final : public Component {
public:
    struct BodyParts {
        Handle<Transform> pelvis, leftHips, leftKnee, leftFoot, rightHips, rightKnee, rightFoot;
        Handle<Transform> leftArm, leftElbow, rightArm, rightElbow, middleSpine, head;
    };

    bool m_enabledByDefault = true;  ///< Off: the limbs are stiff until the body falls.
    std::vector<Handle<Body>> m_ragdollRbs;
    std::vector<Handle<Collider>> m_ragdollCols;
    BodyParts bodyParts;

    bool IsEnabled() const { return m_enabled; }
    /// Loose limbs, or stiff ones that the animation carries. Only a change does anything.
    void SetRagdollState(bool enable);
    /// The animator stops while the limbs are loose.
    void RagdollAnimatorSwitch(Animator& animator, bool enableRagdoll);
    /// The body of a part, if it has one.
    Body* BodyOf(const Handle<Transform>& part) const;

private:
    void OnCreate() override;

    bool m_enabled = true;
};

}  // namespace Quillo
