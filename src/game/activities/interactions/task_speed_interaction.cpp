/*
 * Confirming raises the Task buff in Set mode, with the configured base time passed for both of
 * its float arguments.
 */
#include "game/activities/interactions/task_speed_interaction.h"

#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {

void TaskSpeedInteractEvent::InteractBehaviour()
{
    const float duration = float(ApplicationManager::Config().idleArcade.taskSpeedBaseTime);
    onTaskSpeedInteract.Raise(BuffType::Task, duration, duration, BuffManager::BuffMode::Set);
}

}  // namespace Quillo
