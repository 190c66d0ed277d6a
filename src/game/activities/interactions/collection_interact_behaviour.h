#pragma once

#include "engine/base/math.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/core/config/unlockable_content.h"

namespace Quillo {

/// Opens the store on the point's tables.
class CollectionInteractEvent final : public ANormalInteractEvent {
public:
    /// The game panel opens the store on the tables.
    static inline StaticEvent<std::span<const UnlockableContentInfo>> onCollectionInteract;

    CollectionInteractEvent(Sprite sprite, Sprite outlineSprite, Vec3 position,
                            std::vector<UnlockableContentInfo> unlockableContentInfoArray);

    /// Its tile's name: two points on two tiles are told apart.
    std::string GetInteractBtnEventName() const override;
    Sprite GetSpriteIcon() const override { return m_sprite; }
    Sprite GetSpriteIconOutline() const override { return m_outlineSprite; }
    void InteractBehaviour() override { onCollectionInteract.Raise(m_unlockableContentInfoArray); }

private:
    Sprite m_sprite;
    Sprite m_outlineSprite;
    Vec3 m_position;
    std::vector<UnlockableContentInfo> m_unlockableContentInfoArray;
};

/// A store in the street: always open, once for each time the player walks in.
class CollectionInteractBehaviour final : public ALatchedInteractBehaviour {
public:
    std::vector<UnlockableContentInfo> m_unlockableContentInfoArray;  ///< What it sells, a table by type.

private:
    void Init() override;
};

}  // namespace Quillo
