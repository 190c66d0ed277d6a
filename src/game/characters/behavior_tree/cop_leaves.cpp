/*
 * Carries a cop's chase through the blackboard. A sighting stores the target, the time and a
 * destination that moves with him; the wait and give-up checks measure from that time. A catch
 * passes the target to the cop and ends the chase, and clearing undoes the hold. The stored time,
 * not the stored target, is what marks a chase as on.
 */
#include "game/characters/behavior_tree/cop_leaves.h"

#include "engine/scene/time.h"
#include "game/characters/behavior_tree/blackboard.h"
#include "game/characters/cops/bad_quest_behavior.h"
#include "game/characters/cops/cop_character.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

NodeState CheckIsInMinigame::Run() { return AMinigameBehaviour::isInMinigame ? SUCCESS : FAILURE; }

NodeState CopIsInCatchingMode::Run() { return m_copCharacter && m_copCharacter->catchingTarget() ? SUCCESS : FAILURE; }

NodeState CopCheckForBadBehaviour::Run()
{
    if (!m_character)
        return FAILURE;
    NodeState result = FAILURE;
    // Each search refreshes the list read right after it, and only the front entry is considered.
    // Both looks run, so the second can overwrite the first's target.
    m_character->FindActiveTasks();
    const auto& robberies = m_character->visibleActiveTasks();
    if (!robberies.empty() && robberies.front()->activeCharacter()) {
        Spot(*robberies.front()->activeCharacter());
        result = SUCCESS;
    }
    m_character->FindBadQuestBehavior();
    const auto& deeds = m_character->badQuestBehaviors();
    if (!deeds.empty() && deeds.front()->character) {
        Spot(*deeds.front()->character);
        result = SUCCESS;
    }
    return result;
}

void CopCheckForBadBehaviour::Spot(Character& target)
{
    Root().SetData(kDestinationPoint, Destination(Handle<const Transform>(target.GetTransform())));
    // A new sighting restarts the clock. With a give-up time of 5 s, a target seen at 10 s and
    // again at 14 s is chased until 19 s.
    Root().SetData(kCopHasTarget, Time::Now());
    Root().SetData(kCopTarget, Handle<Character>(target));
}

NodeState CopCatchTarget::Run()
{
    const Handle<Character>* stored = GetData(kCopTarget);
    // Taken out before the keys are cleared below. It may be null, and the cop is then given no
    // target.
    Character* target = stored ? stored->Get() : nullptr;
    if (auto* player = dynamic_cast<PlayerCharacter*>(target))
        player->SetCurrentCop(m_copCharacter.Get());
    if (m_copCharacter)
        m_copCharacter->SetCatchingMode(target);
    Root().ClearData(kCopHasTarget);
    Root().ClearData(kCopTarget);
    return SUCCESS;
}

NodeState CopClearTarget::Run()
{
    if (m_character)
        m_character->SetCatchingMode(nullptr);
    if (PlayerCharacter* player = GameManager::Player())
        player->SetCurrentCop(nullptr);
    Root().ClearData(kDestinationPoint);
    Root().ClearData(kCopHasTarget);
    Root().ClearData(kCopTarget);
    return SUCCESS;
}

NodeState CheckCopHasTarget::Run()
{
    const double* spottedAt = GetData(kCopHasTarget);
    if (!spottedAt)
        return FAILURE;
    const Handle<Character>* target = GetData(kCopTarget);
    const auto* player = target ? dynamic_cast<const PlayerCharacter*>(target->Get()) : nullptr;
    // A target who is gone, is not the player or is already held by a cop ends the chase at once,
    // whatever the time.
    const bool isFree = player && !player->CopCatchingCharacter();
    if (isFree && Time::Since(*spottedAt) <= ApplicationManager::Config().idleArcade.copGiveupTime)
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
    // The bound is strict: with a wait of 2 s, exactly 2 s still fails. A chase given up has no
    // time stored, and fails too.
    return spottedAt && Time::Since(*spottedAt) > m_timeToWait ? SUCCESS : FAILURE;
}

}  // namespace Quillo::BehaviorTree
