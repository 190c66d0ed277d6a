#pragma once

#include "engine/scene/template.h"
#include "game/world/currency/currency.h"

#include <optional>

namespace Quillo {

class AnimationEventCallback;
class Animator;
class CharacterAnimation;
class CharacterConstraints;
class CharacterMovement;
class CharacterSkin;
class Collider;
class Inventory;
class StackManager;

/// A person who wears a skin and carries things: the player, a worker, a cop. It ties its companions together and
/// puts on its skin as soon as the saved state is there.
class Character : public Component {
public:
    Template<CharacterSkin> m_defaultSkin;
    Handle<CharacterConstraints> m_characterConstraints;
    Handle<AnimationEventCallback> m_animationEventCallback;
    Handle<CharacterMovement> m_characterMovement;
    Handle<Inventory> m_characterInventory;
    Handle<CharacterAnimation> m_characterAnimation;
    Handle<StackManager> m_stackManager;
    Handle<Collider> m_characterCollider;
    bool openDoorInBuildings = true;

    bool isInBuilding = false;            ///< Kept by the buildings.
    Handle<CharacterSkin> characterSkin;  ///< The one he wears now.

    /// That of the skin he wears now.
    Animator& GetAnimator() const;
    bool IsInTask() const { return m_isInTask; }
    bool IsInitialized() const { return m_isInitialized; }

    virtual void SetIsInTask(bool isInTask) { m_isInTask = isInTask; }
    /// The loot that he collects for a warehouse, which lets him work its stations; none for anybody else.
    virtual std::optional<Currency::Type> WorkerCurrency() const { return std::nullopt; }
    virtual void Ride(bool /*ride*/) {}

    virtual void LoadDefaultSkin() { LoadSkin(m_defaultSkin); }
    /// Replaces the skin, and moves what he holds over to the new one.
    virtual void LoadSkin(const Template<CharacterSkin>& skin);
    /// Only the first call counts.
    virtual void InitCharacter();

protected:
    void OnCreate() override;
    void OnDisable() override { Ride(false); }

private:
    bool m_isInTask = false;
    bool m_isInitialized = false;
};

}  // namespace Quillo
