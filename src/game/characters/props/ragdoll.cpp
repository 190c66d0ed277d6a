/*
 * Loosens or stiffens a body by switching its listed colliders and bodies together: loose limbs
 * collide and are moved by physics, stiff ones do neither. RagdollAnimatorSwitch sets the animator
 * the opposite way, so that the two do not both drive the limbs.
 */
#include "game/characters/props/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Quillo {

void Ragdoll::OnCreate()
{
    // When enabled by default, the parts keep the state that they were built with.
    if (!m_enabledByDefault) {
        // Forced: whatever the parts were built with, they start stiff.
        m_enabled = true;
        SetRagdollState(false);
    }
}

void Ragdoll::SetRagdollState(bool enable)
{
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    for (Collider* collider : m_ragdollCols) {
        if (collider)
            collider->SetEnabled(enable);
    }
    for (Body* body : m_ragdollRbs) {
        if (body)
            body->SetKinematic(!enable);
    }
}

void Ragdoll::RagdollAnimatorSwitch(Animator& animator, bool enableRagdoll)
{
    animator.SetEnabled(!enableRagdoll);
    SetRagdollState(enableRagdoll);
}

Body* Ragdoll::BodyOf(const Handle<Transform>& part) const
{
    return part ? static_cast<Object&>(*part).Find<Body>() : nullptr;
}

}  // namespace Quillo
