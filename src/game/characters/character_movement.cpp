/*
 * Derives speed from the distance covered since the last physics step, so it needs no word from
 * whatever moves the body. Each step measures, smooths the value for the animator, raises the move
 * event and then stores the position for the next step. Code that teleports the character has to
 * go through PlaceAt, or the jump is measured as speed.
 */
#include "game/characters/character_movement.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "game/characters/character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

constexpr float kSlowDownShare = 0.2f;
constexpr float kLeastMovingSpeed = 0.05f;

}  // namespace

void CharacterMovement::OnStart() { m_lastPosition = GetTransform().Position(); }

void CharacterMovement::PlaceAt(Vec3 position)
{
    GetTransform().SetPosition(position);
    if (Body* body = GetObject().Find<Body>())
        body->SetVelocity({});
    // Moves the measuring point along, so the jump counts as no movement.
    m_lastPosition = position;
}

bool CharacterMovement::CanWalk(Vec3 position) const
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    const Tile* tile = tilemap ? tilemap->FindTileUnder(position) : nullptr;
    return tile && tile->IsUnlocked() && tile->Appeared();
}

float CharacterMovement::UnitsPerSecond() const
{
    return Distance(m_lastPosition, GetTransform().Position()) / Time::FixedStep();
}

float CharacterMovement::GetSpeed() const
{
    return UnitsPerSecond() / ApplicationManager::Config().game.maxPlayerSpeed;
}

void CharacterMovement::UpdateMovementSpeedAnimation()
{
    if (!character || !character->IsInitialized())
        return;

    const float speed = GetSpeed();
    // Speeding up shows at once, while slowing down closes a fifth of the gap each step: from 1 to
    // a standstill gives 0.8, then 0.64.
    m_lastAnimationSpeed = std::max(speed, Lerp(m_lastAnimationSpeed, speed, kSlowDownShare));
    character->GetAnimator().SetFloat("MovementSpeed", m_preventFromMoving ? 0 : m_lastAnimationSpeed);
    // Tests the raw speed, so the event stops while the smoothed value is still fading.
    if (speed > kLeastMovingSpeed)
        onCharacterMove.Raise();
    // Has to follow GetSpeed, which measures from the old position.
    m_lastPosition = GetTransform().Position();
}

}  // namespace Quillo
