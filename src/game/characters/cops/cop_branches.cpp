/*
 * Builds the behaviour tree branches for spotting and chasing from lists of nodes joined into flat
 * sequences. The constructor collects the handles that the nodes work on, and the callers add
 * their own guards and steps through the list parameters. A sequence gives up at its first failing
 * node, so the order of the nodes is the logic: checks stand before the effects they protect. Spot
 * sets the chasing state, and Chase depends on the cop having a target.
 */
#include "game/characters/cops/cop_branches.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/ai_character_movement.h"
#include "game/characters/behavior_tree/blackboard_leaves.h"
#include "game/characters/behavior_tree/cop_leaves.h"
#include "game/characters/behavior_tree/effect_leaves.h"
#include "game/characters/behavior_tree/flow_nodes.h"
#include "game/characters/behavior_tree/movement_leaves.h"
#include "game/characters/cops/cop_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/sound/sound_keys.h"

namespace Quillo {

using namespace BehaviorTree;

namespace {

constexpr float kConeTurnTime = 0.3f;  ///< Seconds.
constexpr float kChaseDelay = 1;       ///< Seconds between the spot and the run.
constexpr float kCatchDistance = 1;    ///< Units.
constexpr Vec3 kEmojiOffset{0, 3, 0};  ///< Over his head.
constexpr std::string_view kEmojiMad = "EmojiMad";

}  // namespace

NodePtr CopBranches::SequenceOf(std::initializer_list<Nodes> parts)
{
    Nodes nodes;
    // The parts {a}, {} and {b, c} become one sequence of a, b, c, so a caller with nothing to add
    // can pass an empty list.
    for (const Nodes& part : parts)
        nodes.insert(nodes.end(), part.begin(), part.end());
    return std::make_shared<Sequence>(nodes);
}

// The agent is read from the movement, so movement must stay declared before agent in the struct.
// With another kind of movement both handles are empty.
CopBranches::CopBranches(CopCharacter& cop)
    : cop(cop),
      movement(dynamic_cast<AICharacterMovement*>(cop.m_characterMovement.Get())),
      agent(movement ? movement->m_navMeshAgent : Handle<NavAgent>()),
      cone(cop.m_visionMeshRenderer)
{
}

Nodes CopBranches::Cone(float visibility, Color tint) const
{
    return {Make<ChangeMaterialFloat>(cone, "_Float0", visibility, kConeTurnTime),
            Make<ChangeMaterialColor>(cone, "_Color0", tint, kConeTurnTime)};
}

NodePtr CopBranches::Spot(Nodes first) const
{
    const auto& arcade = ApplicationManager::Config().idleArcade;
    const Handle<Transform> self(cop->GetTransform());
    // The guards rule out a minigame, a catch in progress and an existing target before bad
    // behaviour is looked for. Whistle, red cone and new speed come after them, so a failed check
    // leaves no trace.
    return SequenceOf({
        first,
        {Make<Inverter>(Make<CheckIsInMinigame>()), Make<Inverter>(Make<CopIsInCatchingMode>(cop)),
         Make<Inverter>(Make<CheckCopHasTarget>()), Make<CopCheckForBadBehaviour>(cop)},
        Cone(kSpottedVisibility, kSpottedTint),
        {Make<SetAgentMaxSpeed>(agent, arcade.maxCopChaseSpeed),
         Make<PlaySound>(SoundKeys::Sfx::CopWhistle, Handle<const Transform>(self)), Make<SetEnumState>(kChasingState),
         Make<ClearTargetTask>(),
         Make<PlayEffect>(std::string(kEmojiMad), Handle<const Transform>(self), kEmojiOffset, self)},
    });
}

NodePtr CopBranches::Chase(Nodes first, Nodes afterWait) const
{
    // Used inverted below. Outside a minigame its first check fails, which lets the chase go on;
    // inside one it clears the targets and succeeds, which ends the chase.
    const NodePtr dropForMinigame =
        Make<Sequence>({Make<CheckIsInMinigame>(), Make<ClearTargetTask>(), Make<CopClearTarget>(cop)});
    // The catching mode is checked again after the wait, because it may have begun in the
    // meantime. The cone is hidden last, once the catch node has succeeded.
    return SequenceOf({
        first,
        {Make<Inverter>(Make<CopIsInCatchingMode>(cop)), Make<CheckCopHasTarget>(), Make<Inverter>(dropForMinigame),
         Make<CopWaitBeforeChase>(kChaseDelay)},
        afterWait,
        {Make<Inverter>(Make<CopIsInCatchingMode>(cop)),
         Make<SuccessOnly>(Make<TaskMoveToDestination>(movement, kCatchDistance)), Make<CopCatchTarget>(cop)},
        Cone(kHiddenVisibility, kWatchingTint),
    });
}

}  // namespace Quillo
