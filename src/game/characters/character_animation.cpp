/*
 * Sets poses through the animator of the worn skin, and shows tools by switching the objects of a
 * list on and off. Single tools are looked up through FindTool, whose null makes the callers do
 * nothing. The pose methods need the animator, which Character::LoadSkin sets.
 */
#include "game/characters/character_animation.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "game/characters/player/player_character.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {
namespace {

/// Where the vehicle's pose lies among all poses, in 0..1.
float BikeTypeOf(const Vehicle& vehicle)
{
    // Indices start at 0, so with 5 poses index 2 lies at 2 / 4 = 0.5. A single pose would divide
    // by zero, and gives 0 instead.
    const int lastPose = ApplicationManager::Config().idleArcade.vehicleAnimationsCount - 1;
    return lastPose > 0 ? float(vehicle.vehicleAnimationIndex) / float(lastPose) : 0;
}

}  // namespace

Object* CharacterAnimation::FindTool(ToolType tool) const
{
    const Handle<Object>* entry = TryAt(m_toolList, int(tool));
    if (entry && *entry)
        return *entry;
    Log::Error("{} has no tool {}", GetObject().Path(), int(tool));
    return nullptr;
}

bool CharacterAnimation::IsToolActive(ToolType tool) const
{
    const Object* object = FindTool(tool);
    return object && object->IsActiveSelf();
}

void CharacterAnimation::ShowTool(ToolType tool)
{
    // Looked up before the others are hidden, so when the tool is missing the one in his hand
    // stays.
    if (Object* object = FindTool(tool)) {
        HideAllTool();
        object->SetActive(true);
    }
}

void CharacterAnimation::HideTool(ToolType tool)
{
    if (Object* object = FindTool(tool))
        object->SetActive(false);
}

void CharacterAnimation::HideAllTool()
{
    for (Object* tool : m_toolList) {
        // An empty slot is skipped without a log entry here, as nobody asked for that tool.
        if (tool)
            tool->SetActive(false);
    }
}

void CharacterAnimation::CaughtByCop() { animator->SetTrigger("TakenAsHostage"); }
void CharacterAnimation::CaughtSomeone() { animator->SetTrigger("TakeHostage"); }
void CharacterAnimation::ReleaseCaughtMode() { animator->SetTrigger("ReleaseHostage"); }

void CharacterAnimation::Ride(bool ride)
{
    // Set before RideBike, so that the pose is already chosen when riding starts. Getting off
    // leaves the last value in place. A player must have a vehicle by the time he mounts.
    if (const auto* player = dynamic_cast<const PlayerCharacter*>(character.Get()); ride && player)
        animator->SetFloat("BikeType", BikeTypeOf(*player->GetVehicle()));
    animator->SetBool("RideBike", ride);
}

}  // namespace Quillo
