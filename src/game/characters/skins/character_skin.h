#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/characters/skins/character_body_part.h"

namespace Quillo {

class AnimationEventCallback;
class Animator;
class Character;
class MeshRenderer;
struct ClipEvent;

struct SkinAccessory {
    std::string accessoryIdentifier;
    bool unlockedByDefault = false;
    Handle<Object> gameObject;
    Sprite displayedSprite;
};

/// A place that shows one of several accessories: the head for hats, the face for glasses.
struct SkinAccessorySlot {
    std::string accessorySlotIdentifier;
    Sprite displayedSprite;
    std::vector<SkinAccessory> skinAccessories;
};

/// The visible body of a person: its animator, the places where things are held, and its accessories. It hands its
/// clips' events on to its owner.
class CharacterSkin final : public Component {
public:
    Dictionary<CharacterBodyPart, Handle<Transform>> bodypartsTransform;
    Handle<Animator> animator;
    std::vector<SkinAccessorySlot> accessorySlots;
    Handle<AnimationEventCallback> animationEventCallback;  ///< Optional; hears the events while there is no owner.
    std::vector<Handle<MeshRenderer>> m_renderers;
    std::vector<Material> m_materials;  ///< For random looks.

    Handle<Character> character;

    /// While this is on, the hands reach for their targets and the head looks at its own, where they have one.
    bool hasIK = false;
    Handle<Transform> rightHandTarget;
    Handle<Transform> leftHandtarget;
    Handle<Transform> headLookTarget;

    using Component::GetTransform;
    /// Null for a part that it lacks.
    Transform* GetTransform(CharacterBodyPart part) const { return bodypartsTransform.ValueOr(part); }
    /// For whoever builds the skin: finds the animator and the body parts.
    void SetupBodyparts();
    /// The first descendant, depth first and whatever the case of the letters.
    static Transform* FindObjectContainingName(std::string_view name, const Transform& root);

    void OnEvent(std::string_view key);
    /// Who hears its clips' events: its owner's, or else its own; null when neither is there.
    AnimationEventCallback* EventListener() const;

    /// Puts an accessory on, and records it as the player's choice.
    void ChangeAccessory(const std::string& category, const std::string& item);
    void ChangeAccessoryNoSave(std::string_view category, std::string_view item);
    /// Changes one slot, to something else where it has a choice.
    void ChangeRandomAccessory();
    void RandomizeAllAccessories(bool needSave);
    /// Puts on those that are unlocked by default, and records them.
    void LoadDefaultAccessories();
    /// A slot without a recorded choice stays empty.
    void LoadAccessoriesFromDatas();

    void RandomizeAccessoriesMaterial();
    void ChangeAllMat(const Material& material);

private:
    void OnCreate() override;
    void ReachForTargets();
    void OnClipEvent(const ClipEvent& event);
    const SkinAccessorySlot* FindSlot(std::string_view category) const;
};

}  // namespace Quillo
