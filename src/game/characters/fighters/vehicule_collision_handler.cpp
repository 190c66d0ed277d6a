/*
 * Turns a trigger contact with an object on a configured vehicle layer into damage, for a
 * character who is still alive.
 */
#include "game/characters/fighters/vehicule_collision_handler.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/combat/character_health.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {

void VehiculeCollisionHandler::OnTriggerEnter(Collider& other)
{
    const GameConfig& config = ApplicationManager::Config();
    if (!config.game.vehicleLayer.Contains(other.GetObject().GetLayer()) || !m_health || !m_health->IsAlive())
        return;
    // The callback brings a collider but no contact point, so the spot nearest to this object's
    // position stands in for one.
    const Vec3 point = other.ClosestPoint(GetTransform().Position());
    m_health->TakeDamages(point, m_damages, config.idleArcade.carForceAddedOnDeath);
}

}  // namespace Quillo
