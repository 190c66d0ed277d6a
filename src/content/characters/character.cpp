/*
 * Fits out an object that already has its Character, movement and inventory, and stores a link to
 * each new part in the Character. AddCompanions does the joining and calls the smaller builders
 * for the stack, the sounds and the tools. The tools' constraints are written straight into the
 * list of the CharacterConstraints component, so that component has to be added before the tools.
 */
#include "content/characters/character.h"

#include "content/characters/tools.h"
#include "content/effects/stock_effects.h"
#include "engine/animation/constraints.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/character_animation.h"
#include "game/core/layers.h"
#include "game/presentation/sound/animation_event_callback.h"
#include "game/ui/widgets/haptic_chooser.h"
#include "game/world/currency/stack_manager.h"

namespace Quillo::Content {
namespace {

constexpr float kHeight = 1.8f;
/// A little slimmer than the paths' clearance, so that he fits wherever a path leads.
constexpr float kRadius = NavMesh::kClearance - 0.05f;

// Takes a copy of the trail's first layer and turns its steady stream into one burst of 3
// particles, set slightly behind the body.
Effects::Layers FootstepDust()
{
    ParticleStyle puff = Effects::DustTrail().front();
    puff.loops = false;
    puff.rate = 0;
    puff.burst = 3;
    puff.duration = 0.05f;
    puff.offset.z = -0.15f;
    return {puff};
}

StackManager& AddStack(Object& root)
{
    auto& stack = root.AddChild("Stack", {0, 0.8f, -0.5f}).Add<StackManager>();
    return stack;
}

}  // namespace

std::vector<Handle<Object>> AddTools(Object& root, std::vector<CharacterConstraint>& constraints)
{
    std::vector<Handle<Object>> tools;
    for (const std::string_view name : NamesOf(ToolType{})) {
        Object& tool = root.AddChild(std::string(name));
        tool.SetActive(false);
        // The count of tools made so far serves as the type: 0 on the first pass, 1 on the second.
        // This needs ToolType to number its values from 0 without gaps, in the order of the names,
        // and the tool to be appended last. A tool's place in the list then equals its type.
        tool.Add<MeshRenderer>(ToolMesh(ToolType(tools.size())));
        constraints.push_back({tool.Add<ParentConstraint>(), CharacterBodyPart::RightHand});
        tools.emplace_back(tool);
    }
    return tools;
}

AnimationEventCallback& AddAnimationEvents(Object& root)
{
    auto& events = root.Add<AnimationEventCallback>();
    events.m_characterAudioSource = root.AddChild("Sounds").Add<AudioSource>();
    events.m_footstepPS = AddParticles(root.AddChild("Dust"), FootstepDust());
    // Named by the clips whose blows are felt.
    root.AddChild("BlowHaptic").Add<HapticChooser>().hapticType = HapticType::LightImpact;
    return events;
}

void AddCompanions(Character& character, CharacterMovement& movement, Inventory& inventory)
{
    Object& root = character.GetObject();
    root.SetLayer(Layers::kCharacter);
    // The centre is raised by half the height, 0.9, so the capsule stands on the object's origin
    // instead of being sunk halfway into the ground.
    character.m_characterCollider = root.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2));
    character.m_characterCollider->m_friction = 0;

    character.m_characterMovement = movement;
    // The cast gives null for a movement of another kind, and then no agent is added. AddLaw
    // relies on finding the agent afterwards.
    if (auto* pathFinder = dynamic_cast<AICharacterMovement*>(&movement))
        pathFinder->m_navMeshAgent = root.Add<NavAgent>();
    character.m_characterInventory = inventory;
    character.m_stackManager = AddStack(root);
    character.m_animationEventCallback = AddAnimationEvents(root);

    auto& constraints = root.Add<CharacterConstraints>();
    constraints.m_character = character;
    character.m_characterConstraints = constraints;
    character.m_characterAnimation = root.Add<CharacterAnimation>();
    character.m_characterAnimation->m_toolList = AddTools(root, constraints.m_characterConstraintList);
}

}  // namespace Quillo::Content
