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
        : ARewardedInteractEvent(std::move(sprite), std::move(outlineSprite))
    {
    }

    std::string GetInteractBtnEventName() const override { return "RV_TaskSpeedInteractEvent"; }
    void InteractBehaviour() override;
};

/// Where the player buys the Task buff.
class TaskSpeedInteractBehaviour final : public ALatchedInteractBehaviour {
private:
    void Init() override { MakeInteractEvent<TaskSpeedInteractEvent>(sprite, outline()); }
};

}  // namespace Quillo
