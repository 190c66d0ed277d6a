/*
 * Leaves for show: they change a material, spawn an effect or start a sound without waiting for it
 * to end. They succeed even with nothing to act on, so a lost object does not fail the branch they
 * sit in.
 */
#include "game/characters/behavior_tree/effect_leaves.h"

#include "engine/render/material_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/presentation/effects/fx_spawner.h"
#include "game/presentation/sound/sound_info.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo::BehaviorTree {

namespace {

constexpr float kSoundReach = 10;  ///< Units.

}  // namespace

template <class Value>
NodeState ChangeMaterialValue<Value>::Run()
{
    if (!m_material || !m_material->m_material.Has(m_property))
        return NodeState::SUCCESS;
    // Killed even before an instant set, or the running tween would write over the new value.
    m_tween.Kill();
    if (m_duration == 0)
        m_material->m_material.Set(m_property, m_value);
    else
        m_tween = Tweens::MaterialValue(m_material, m_property, m_value, m_duration);
    return NodeState::SUCCESS;
}

// Run is defined in this source file, so each further value type needs its own line here.
template class ChangeMaterialValue<Color>;
template class ChangeMaterialValue<float>;

NodeState PlayEffect::Run()
{
    if (m_transform)
        FxSpawner::PlayEffect(m_effectName, m_transform->Position() + m_offset, m_followTransform);
    return NodeState::SUCCESS;
}

PlaySound::PlaySound(const SoundInfo* soundInfo, Handle<const Transform> targetTransform)
    : m_soundInfo(soundInfo), m_targetTransform(targetTransform), m_isInWorld(targetTransform)
{
}

NodeState PlaySound::Run()
{
    // Remembers whether a target was given at construction, so a sound whose target has since gone
    // stays silent instead of playing without a place.
    if (!m_isInWorld) {
        SoundManager::Instance()->PlaySound(m_soundInfo);
    } else if (m_targetTransform) {
        PlaySoundOptions options = PlaySoundOptions::ThreeDimensional(m_targetTransform->Position());
        options.MaxDistance = kSoundReach;
        SoundManager::Instance()->PlaySound(m_soundInfo, options);
    }
    return NodeState::SUCCESS;
}

}  // namespace Quillo::BehaviorTree
