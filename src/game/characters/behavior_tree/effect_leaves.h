#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "game/characters/behavior_tree/node.h"

#include <string>

namespace Quillo {
class MeshRenderer;
class Transform;
struct SoundInfo;
}  // namespace Quillo

namespace Quillo::BehaviorTree {

/// Turns a value of a renderer's material towards a target, and succeeds without waiting. A renderer that is gone, or
/// whose material lacks the value, is left alone.
template <class Value>
class ChangeMaterialValue : public Node {
public:
    ChangeMaterialValue(Handle<MeshRenderer> material, std::string property, Value value, float duration)
        : m_material(material), m_property(std::move(property)), m_value(value), m_duration(std::max(duration, 0.0f))
    {
    }

private:
    NodeState Run() override;

    Handle<MeshRenderer> m_material;
    std::string m_property;
    Value m_value;
    float m_duration;  ///< Seconds; 0 sets it at once.
    Tween m_tween;     ///< This node's own, which the next one replaces.
};

using ChangeMaterialColor = ChangeMaterialValue<Color>;
using ChangeMaterialFloat = ChangeMaterialValue<float>;

/// Plays a particle effect by its name where an object is, and lets it move with another.
class PlayEffect final : public Node {
public:
    PlayEffect(std::string effectName, Handle<const Transform> transform, Vec3 offset,
               Handle<Transform> followTransform)
        : m_effectName(std::move(effectName)),
          m_transform(transform),
          m_offset(offset),
          m_followTransform(followTransform)
    {
    }
    PlayEffect(std::string effectName, Handle<const Transform> transform, Handle<Transform> followTransform)
        : PlayEffect(std::move(effectName), transform, {}, followTransform)
    {
    }

    const std::string& EffectName() const { return m_effectName; }

private:
    NodeState Run() override;

    std::string m_effectName;
    Handle<const Transform> m_transform;
    Vec3 m_offset;
    Handle<Transform> m_followTransform;
};

/// Plays a sound: in the world where an object is now, or else plainly.
class PlaySound final : public Node {
public:
    explicit PlaySound(const SoundInfo* soundInfo, Handle<const Transform> targetTransform = {});

private:
    NodeState Run() override;

    Handle<const SoundInfo> m_soundInfo;
    Handle<const Transform> m_targetTransform;
    bool m_isInWorld;
};

}  // namespace Quillo::BehaviorTree
