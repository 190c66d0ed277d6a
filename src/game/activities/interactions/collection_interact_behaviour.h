#pragma once

#include "game/activities/interactions/interact_behaviour.h"
#include "game/core/config/unlockable_content.h"

#include <vector>

namespace Quillo {

/// Opens the store on a point's own items.
class CollectionInteractEvent final : public ANormalInteractEvent {
public:
    /// The game panel opens the store on the list.
    static inline StaticEvent<const std::vector<UnlockableContentInfo>&> onCollectionInteract;

    CollectionInteractEvent(Sprite sprite, Sprite outline, Vec3 position, std::vector<UnlockableContentInfo> items)
        : ANormalInteractEvent(std::move(sprite), std::move(outline)),
          m_position(position),
          m_unlockableContentInfoArray(std::move(items))
    {
    }

    /// Names the tile of the point, "(x, y)".
    std::string GetInteractBtnEventName() const override;
    void InteractBehaviour() override { onCollectionInteract.Raise(m_unlockableContentInfoArray); }

private:
    Vec3 m_position;
    std::vector<UnlockableContentInfo> m_unlockableContentInfoArray;
};

/// A shop of skins and vehicles in the city, which opens once each time the player walks in.
class CollectionInteractBehaviour final : public ALatchedInteractBehaviour {
public:
    std::vector<UnlockableContentInfo> m_unlockableContentInfoArray;  ///< What it sells.

protected:
    void Init() override
    {
        MakeInteractEvent<CollectionInteractEvent>(sprite, m_outlineSprite, GetTransform().Position(),
                                                   m_unlockableContentInfoArray);
    }
};

}  // namespace Quillo
