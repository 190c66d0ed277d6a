/*
 * Turns the game's result into an animator trigger seen from the spectator's side: an opponent
 * gets "Lose" when the player wins.
 */
#include "game/minigames/minigame_supporter.h"

#include "engine/animation/animator.h"

namespace Quillo {

void MinigameSupporter::OnPlayerWin()
{
    if (m_animator)
        m_animator->SetTrigger(m_isWithPlayer ? "Win" : "Lose");
}

void MinigameSupporter::OnPlayerLose()
{
    if (m_animator)
        m_animator->SetTrigger(m_isWithPlayer ? "Lose" : "Win");
}

void MinigameSupporter::OnEnable()
{
    if (m_animator)
        m_animator->Rebind();
}

}  // namespace Quillo
