/*
 * Keeps a list of the characters inside the trigger and, on each look-at pass, eases the look
 * weight and the look point towards the first of them. The passes come through AnimatorIKDelegate,
 * which listens to the animator on its own object; the trigger callbacks only keep the list.
 */
#include "game/characters/props/ik_stare_at_player.h"

#include "engine/animation/animator.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/character.h"

namespace Quillo {
namespace {

constexpr float kEyeHeight = 1.8f;
constexpr float kTurnSeconds = 1;
constexpr float kFollowShare = 1.0f / 16;

}  // namespace

void AnimatorIKDelegate::OnCreate()
{
    if (auto* animator = GetObject().Find<Animator>()) {
        animator->onIkPass.Add(this, [this] {
            if (receiver)
                receiver->OnAnimatorIK(0);
        });
    }
}

Vec3 IKStareAtPlayer::EyeLevel(const Transform& transform) const { return transform.Position() + kUp * kEyeHeight; }

void IKStareAtPlayer::OnCreate() { m_IKPos = EyeLevel(GetTransform()); }

void IKStareAtPlayer::OnTriggerEnter(Collider& other)
{
    if (Character* character = other.GetObject().Find<Character>())
        m_charactersNearby.emplace_back(character);
}

void IKStareAtPlayer::OnTriggerExit(Collider& other)
{
    if (const Character* character = other.GetObject().Find<Character>())
        RemoveFirst(m_charactersNearby, character);
}

void IKStareAtPlayer::OnAnimatorIK(int /*layerIndex*/)
{
    // Someone who is destroyed nearby leaves no exit behind.
    EraseDead(m_charactersNearby);
    const bool someoneNear = !m_charactersNearby.empty();
    // A new tween starts only when the answer changes, and from the present weight, so a head that
    // is half turned goes back without a jump.
    if (someoneNear != m_hadIK) {
        m_weight.Kill();
        m_weight = Tweens::Value(this, m_IKValue, someoneNear ? 1 : 0, kTurnSeconds,
                                 [this](float weight) { m_IKValue = weight; });
        m_hadIK = someoneNear;
    }
    const Vec3 target = someoneNear ? EyeLevel(m_charactersNearby.front()->GetTransform()) : EyeLevel(GetTransform());
    // Each pass closes a sixteenth of the gap: 16 units become 15, then about 14.06.
    m_IKPos += (target - m_IKPos) * kFollowShare;
    if (m_animator)
        m_animator->LookAt(m_IKPos, m_IKValue);
}

}  // namespace Quillo
