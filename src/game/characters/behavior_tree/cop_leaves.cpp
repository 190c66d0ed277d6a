#include "game/characters/behavior_tree/cop_leaves.h"

#include "engine/scene/time.h"
#include "game/characters/behavior_tree/blackboard.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

NodeState CheckCopHasTarget::Run()
{
    const double* spottedAt = GetData(kCopHasTarget);
    if (!spottedAt)
        return FAILURE;
    const Handle<Character>* target = GetData(kCopTarget);
    const auto* player = target ? dynamic_cast<const PlayerCharacter*>(target->Get()) : nullptr;
    const bool isFree = player && !player->CopCatchingCharacter();
    if (isFree && Time::Now() - *spottedAt <= ApplicationManager::Config().idleArcade.copGiveupTime)
        return SUCCESS;
    return GiveUp();
}

NodeState CheckCopHasTarget::GiveUp()
{
    Root().ClearData(kDestinationPoint);
    Root().ClearData(kCopHasTarget);
    return FAILURE;
}

NodeState CopWaitBeforeChase::Run()
{
    const double* spottedAt = GetData(kCopHasTarget);
    return spottedAt && Time::Now() - *spottedAt > m_timeToWait ? SUCCESS : FAILURE;
}

}  // namespace Quillo::BehaviorTree
