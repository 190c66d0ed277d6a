#pragma once

#include "game/activities/buffs/buff_manager.h"
#include "game/activities/interactions/interact_behaviour.h"

namespace Quillo {

/// The Task buff: the stations work faster for a while.
class TaskSpeedInteractEvent final : public ARewardedInteractEvent {
public:
    /// Listened to by the buff manager, with the arguments of `BuffManager::AddBuff`.
    static inline StaticEvent<BuffType, float, float, BuffManager::BuffMode> onTaskSpeedInteract;

    TaskSpeedInteractEvent(Sprite sprite, Sprite outlineSprite)
        : m_sprite(std::move(sprite)), m_outlineSprite(std::move(outlineSprite))
    {
    }

    std::string GetInteractBtnEventName() const override { return "RV_TaskSpeedInteractEvent"; }
    Sprite GetSpriteIcon() const override { return m_sprite; }
    Sprite GetSpriteIconOutline() const override { return m_outlineSprite; }
    void InteractBehaviour() override;

private:
    Sprite m_sprite;
    Sprite m_outlineSprite;
};

/// Where the player buys the Task buff.
class TaskSpeedInteractBehaviour final : public ALatchedInteractBehaviour {
private:
    void Init() override { MakeInteractEvent<TaskSpeedInteractEvent>(sprite, outline()); }
};

}  // namespace Quillo
