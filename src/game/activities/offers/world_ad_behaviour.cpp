/*
 * Raises a prop's offer when the player walks into it: starting the prop arranges for the offer to
 * be made and hooks the trigger, and each entry passes on the offer held then.
 */
#include "game/activities/offers/world_ad_behaviour.h"

#include "game/activities/offers/catch_offers.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/save/game_datas.h"

namespace Quillo {

void AWorldAdBehaviour::OnStart()
{
    // Both subscriptions end with the prop.
    GameDatas::WhenInitialized({this, &AWorldAdBehaviour::Init});
    m_adPlayerTrigger->onTriggerEnter.Add(this, &AWorldAdBehaviour::OnAdTriggered);
}

void AWorldAdBehaviour::OnAdTriggered() { onAdEventTriggered.Raise(m_adEvent); }

void BribeAdBehaviour::Init() { m_adEvent = std::make_shared<BribeAdEvent>(); }

}  // namespace Quillo
