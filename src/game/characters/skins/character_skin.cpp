/*
 * Shows one skin's accessories, passes its animation events on and steers its hands and head
 * towards targets. ChangeAccessory writes a choice to the saved state as well as switching the
 * objects, ChangeAccessoryNoSave switches the objects alone, and LoadAccessoriesFromDatas brings
 * the saved choice back. SetupBodyparts finds the animator and OnCreate subscribes to it, so the
 * animator has to be set by the time that OnCreate runs.
 */
#include "game/characters/skins/character_skin.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/characters/character.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/animation_event_callback.h"

namespace Quillo {
namespace {

SavedDatas& Saved() { return ApplicationManager::Datas().GetSavedDatas(); }

bool ContainsInAnyCase(std::string_view text, std::string_view part)
{
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(text, part, {}, lower, lower).empty();
}

void ShowOnly(const SkinAccessorySlot& slot, std::optional<std::string_view> item)
{
    // With no item, the comparison fails for each accessory and the whole slot is hidden.
    for (const SkinAccessory& accessory : slot.skinAccessories)
        accessory.gameObject->SetActive(accessory.accessoryIdentifier == item);
}

/// Whether a random change may fall on that accessory.
bool IsAChange(const SkinAccessorySlot& slot, const SkinAccessory& accessory)
{
    const std::string* current = Saved().currentSkinAccessories.Find(slot.accessorySlotIdentifier);
    // A slot with fewer than two accessories, or with nothing saved, accepts whatever it holds.
    // With a cap and a helmet, and the cap saved, only the helmet is a change.
    return slot.skinAccessories.size() < 2 || !current || *current != accessory.accessoryIdentifier;
}

bool OffersAChange(const SkinAccessorySlot& slot)
{
    return std::ranges::any_of(slot.skinAccessories, [&](const SkinAccessory& each) { return IsAChange(slot, each); });
}

}  // namespace

void CharacterSkin::OnCreate()
{
    if (!animator)
        return;
    animator->onIkPass.Add(this, &CharacterSkin::ReachForTargets);
    animator->onAnyClipEvent.Add(this, &CharacterSkin::OnClipEvent);
}

void CharacterSkin::SetupBodyparts()
{
    animator = GetObject().Find<Animator>();
    // The index is both the enum value and the place in kBodyPartNames, so the two must keep the
    // same order.
    for (size_t part = 0; part < kBodyPartNames.size(); ++part)
        bodypartsTransform[CharacterBodyPart(part)] = FindObjectContainingName(kBodyPartNames[part], GetTransform());
}

Transform* CharacterSkin::FindObjectContainingName(std::string_view name, const Transform& root)
{
    for (Object* child : root.Children()) {
        // Goes depth first and tests a child before what hangs below it: for "RightHand", an
        // object "arm_righthand" is found before its own child "RightHandThumb".
        if (ContainsInAnyCase(child->Name(), name))
            return child;
        if (Transform* found = FindObjectContainingName(name, *child))
            return found;
    }
    return nullptr;
}

void CharacterSkin::ReachForTargets()
{
    if (!hasIK)
        return;
    if (rightHandTarget)
        animator->ReachFor("RightHand", rightHandTarget->Position());
    if (leftHandtarget)
        animator->ReachFor("LeftHand", leftHandtarget->Position());
    if (headLookTarget)
        animator->LookAt(headLookTarget->Position());
}

AnimationEventCallback* CharacterSkin::EventListener() const
{
    // A character that is set decides alone: if it has no callback, the skin's own one does not
    // step in.
    return character ? character->m_animationEventCallback : animationEventCallback;
}

void CharacterSkin::OnClipEvent(const ClipEvent& event)
{
    if (AnimationEventCallback* listener = EventListener())
        listener->Dispatch(event);
}

void CharacterSkin::OnEvent(std::string_view key)
{
    if (AnimationEventCallback* listener = EventListener())
        listener->OnEvent(key);
}

const SkinAccessorySlot* CharacterSkin::FindSlot(std::string_view category) const
{
    const auto found = std::ranges::find(accessorySlots, category, &SkinAccessorySlot::accessorySlotIdentifier);
    return found == accessorySlots.end() ? nullptr : &*found;
}

void CharacterSkin::ChangeAccessory(const std::string& category, const std::string& item)
{
    if (category.empty()) {
        Log::Error("Null category");
        return;
    }
    // The item is unlocked even when this skin has no such slot; the current choice changes only
    // where the slot exists.
    Saved().unlockedSkinAccessories[category].skins.push_back(item);
    const SkinAccessorySlot* slot = FindSlot(category);
    if (!slot)
        return;

    const std::string previous = std::exchange(Saved().currentSkinAccessories[category], item);
    int matches = 0;
    for (const SkinAccessory& accessory : slot->skinAccessories) {
        const std::string& identifier = accessory.accessoryIdentifier;
        accessory.gameObject->SetActive(identifier == item);
        // Once both the new and the previous accessory are switched, the rest need no visit. If
        // the two are the same, or the previous one is not in this slot, there is at most one
        // match and the loop runs to the end.
        if ((identifier == item || identifier == previous) && ++matches == 2)
            break;
    }
}

void CharacterSkin::ChangeAccessoryNoSave(std::string_view category, std::string_view item)
{
    if (const SkinAccessorySlot* slot = FindSlot(category))
        ShowOnly(*slot, item);
}

void CharacterSkin::ChangeRandomAccessory()
{
    // The loop below ends only on a change, so it must not start when no slot offers one.
    if (std::ranges::none_of(accessorySlots, OffersAChange))
        return;
    for (;;) {
        const SkinAccessorySlot& slot = Random().Pick(accessorySlots);
        // An empty slot has nothing to pick from, so another slot is drawn.
        if (slot.skinAccessories.empty())
            continue;
        if (const SkinAccessory& accessory = Random().Pick(slot.skinAccessories); IsAChange(slot, accessory))
            return ChangeAccessory(slot.accessorySlotIdentifier, accessory.accessoryIdentifier);
    }
}

void CharacterSkin::RandomizeAllAccessories(bool needSave)
{
    for (const SkinAccessorySlot& slot : accessorySlots) {
        if (slot.skinAccessories.empty())
            continue;
        // The draw is free to fall on the accessory already worn.
        const std::string& item = Random().Pick(slot.skinAccessories).accessoryIdentifier;
        if (needSave)
            ChangeAccessory(slot.accessorySlotIdentifier, item);
        else
            ChangeAccessoryNoSave(slot.accessorySlotIdentifier, item);
    }
}

void CharacterSkin::LoadDefaultAccessories()
{
    for (const SkinAccessorySlot& slot : accessorySlots) {
        for (const SkinAccessory& accessory : slot.skinAccessories) {
            accessory.gameObject->SetActive(accessory.unlockedByDefault);
            if (!accessory.unlockedByDefault)
                continue;
            std::vector<std::string>& unlocked = Saved().unlockedSkinAccessories[slot.accessorySlotIdentifier].skins;
            // Loading the defaults again must not add an accessory to the list twice.
            if (!Contains(unlocked, accessory.accessoryIdentifier))
                unlocked.push_back(accessory.accessoryIdentifier);
            // Overwrites the saved choice; with several defaults in a slot, the last one stays.
            Saved().currentSkinAccessories[slot.accessorySlotIdentifier] = accessory.accessoryIdentifier;
        }
    }
}

void CharacterSkin::LoadAccessoriesFromDatas()
{
    for (const SkinAccessorySlot& slot : accessorySlots) {
        const std::string* current = Saved().currentSkinAccessories.Find(slot.accessorySlotIdentifier);
        ShowOnly(slot, current ? std::optional<std::string_view>(*current) : std::nullopt);
    }
}

void CharacterSkin::RandomizeAccessoriesMaterial()
{
    if (m_materials.empty())
        return;
    // Each renderer draws for itself, so one skin may mix materials.
    for (const Handle<MeshRenderer>& renderer : m_renderers)
        renderer->m_material = Random().Pick(m_materials);
}

void CharacterSkin::ChangeAllMat(const Material& material)
{
    for (const Handle<MeshRenderer>& renderer : m_renderers)
        renderer->m_material = material;
}

}  // namespace Quillo
