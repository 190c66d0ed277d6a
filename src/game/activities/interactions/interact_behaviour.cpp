/*
 * Turns trigger enters and exits into the static events that open and close the popup. Set-up
 * waits for the saved state, and until it has built an event both handlers stay silent; the
 * latched kind adds a flag that pairs each exit with an earlier enter.
 */
#include "game/activities/interactions/interact_behaviour.h"

#include "game/characters/player/player_trigger.h"
#include "game/core/save/game_datas.h"

namespace Quillo {

void IInteractEvent::SetOwner(AInteractBehaviour* owner) { m_owner = owner; }

void AInteractBehaviour::OnCreate()
{
    GameDatas::WhenInitialized({this, &AInteractBehaviour::InitOnce});
    if (m_interactPlayerTrigger) {
        m_interactPlayerTrigger->onTriggerEnter.Add(this, &AInteractBehaviour::OnInteractTriggered);
        m_interactPlayerTrigger->onTriggerExit.Add(this, &AInteractBehaviour::OnInteractExitTrigger);
    }
}

void AInteractBehaviour::InitOnce()
{
    // The flag goes up before `Init` runs, so even a call made from inside it cannot build the
    // event twice.
    if (std::exchange(m_isInit, true))
        return;
    Init();
}

void AInteractBehaviour::OnInteractTriggered()
{
    if (m_interactEvent)
        onInteractEventTriggered.Raise(m_interactEvent);
}

void AInteractBehaviour::OnInteractExitTrigger()
{
    if (m_interactEvent)
        onInteractEventTriggerExit.Raise(m_interactEvent);
}

void ALatchedInteractBehaviour::OnInteractTriggered()
{
    if (!CanOpen())
        return;
    m_triggered = true;
    AInteractBehaviour::OnInteractTriggered();
}

void ALatchedInteractBehaviour::OnInteractExitTrigger()
{
    // Clears the latch and tests its old value in one step, so with several exits in a row only
    // the first is passed on.
    if (!std::exchange(m_triggered, false))
        return;
    AInteractBehaviour::OnInteractExitTrigger();
}

}  // namespace Quillo
