/*
 * Builds the cops and guards of a tile and ties the words "cop" and "guard" to their builders.
 * Both kinds share AddLaw, which makes the character, links him to the tile and gives him a vision
 * cone. Each builder then adds its own behaviour tree and links tree and character in both
 * directions. A guard also records his post and the tasks he watches while he is being built.
 */
#include "content/characters/law.h"

#include "content/characters/character.h"
#include "content/characters/skin.h"
#include "content/kit/lazy.h"
#include "content/people/cast.h"
#include "content/worlds/feature.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/cops/cop_character_movement.h"
#include "game/characters/cops/cop_tree.h"
#include "game/characters/guards/guard_character.h"
#include "game/characters/guards/guard_tree.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {
namespace {

constexpr Vec3 kLookPoint{0, 1.55f, 1};  ///< Where a guard's eyes rest when he looks straight ahead.

// The skins are given as functions, not values, so that the cast need not be read while the
// program's globals are still being set up.
const Lazy<Template<CharacterSkin>> kCopSkin([] { return SkinTemplate("Cop", {.figure = Cast::Get().cop}); });
const Lazy<Template<CharacterSkin>> kGuardSkin([] { return SkinTemplate("Guard", {.figure = Cast::Get().guard}); });

/// Drawn on the ground: the shader fades it towards the rim, and reads "_Float0" as its visibility and "_Color0" as
/// its tint.
Material ConeMaterial()
{
    Material material{.shader = "vision_cone", .blend = Blend::Alpha, .isTwoSided = true, .order = -1};
    material.Set("_Float0", 0.0f);
    material.Set("_Color0", kWhite);
    return material;
}

template <class Kind>
Kind& AddLaw(Object& root, Tile& tile, const Template<CharacterSkin>& skin)
{
    auto& cop = AddCharacter<Kind, CopCharacterMovement>(root, skin);
    cop.linkedTile = tile;
    // AddCompanions has just added this agent, because the movement finds its own way. It stays
    // off here, so whatever wakes the character has to enable it.
    root.Get<NavAgent>().SetEnabled(false);
    // The renderer starts with an empty mesh and, through the material, zero visibility, so
    // nothing shows until both are supplied.
    auto& cone = root.AddChild("VisionCone").Add<MeshRenderer>(MeshRef(), ConeMaterial());
    cone.m_castsShadow = false;
    cone.m_yieldsToFocus = false;
    cop.m_visionMeshRenderer = cone;
    return cop;
}

void BuildCopFeature(const FeatureSite& site) { BuildCop(site.object, site.tile); }
void BuildGuardFeature(const FeatureSite& site) { BuildGuard(site.object, site.tile); }

const Feature kCop("cop", BuildCopFeature);        // cop at 2 -1 yaw 180
const Feature kGuard("guard", BuildGuardFeature);  // guard at 2 -1 yaw 180, after the stations that he watches

}  // namespace

void BuildCop(Object& root, Tile& tile)
{
    root.SetName("Cop");
    auto& cop = AddLaw<CopCharacter>(root, tile, *kCopSkin);
    auto& tree = root.Add<CopTree>();
    tree.m_character = cop;
    cop.m_behaviorTree = tree;
}

void BuildGuard(Object& root, Tile& tile)
{
    root.SetName("Guard");
    auto& guard = AddLaw<GuardCharacter>(root, tile, *kGuardSkin);
    auto& tree = root.Add<GuardTree>();
    tree.m_character = guard;
    tree.lookAtTransform = root.AddChild("LookAt", kLookPoint);
    // The post is read once, so the root must already stand in its final place and heading. Moving
    // it later does not move the post.
    tree.originalPos = root.Position();
    tree.originalRot = root.Euler();
    // Inactive tasks are included, as stations may still be dormant at this point. The list is a
    // snapshot: if two stations exist now and a third is added later, he watches two.
    for (TaskBehaviour* task : tile.GetObject().FindAllInChildren<TaskBehaviour>(Search::IncludeInactive))
        tree.tasksToWatch.emplace_back(*task);
    guard.m_behaviorTree = tree;
}

}  // namespace Quillo::Content
