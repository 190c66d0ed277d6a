/*
 * Holds what the fight steps share: the player, the started flag and the switch between the step's
 * own camera and the game's. Steps that override StartStep or CancelStep call these versions to
 * keep flag and camera right.
 */
#include "game/activities/fights/boss/boss_fight_step.h"

#include "engine/camera/virtual_camera.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"

namespace Quillo {

void BossFightStep::OnStart()
{
    m_player = GameManager::Player();
    // Captured once here and not again in StartStep, so CancelStep returns to the camera that was
    // current at this point.
    if (GameManager* game = GameManager::Instance().Get())
        m_baseCamera = game->GetCurrentVirtualCamera();
}

void BossFightStep::StartStep()
{
    if (m_instantCameraTransition)
        ShowStepCamera();
    m_hasStarted = true;
}

void BossFightStep::CancelStep()
{
    ShowBaseCamera();
    m_hasStarted = false;
}

void BossFightStep::ShowStepCamera() const
{
    GameManager* game = GameManager::Instance().Get();
    if (m_stepCamera && game)
        game->SetCurrentVirtualCamera(*m_stepCamera);
}

void BossFightStep::ShowBaseCamera() const
{
    GameManager* game = GameManager::Instance().Get();
    if (m_baseCamera && game)
        game->SetCurrentVirtualCamera(*m_baseCamera);
}

}  // namespace Quillo
