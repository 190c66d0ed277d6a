/*
 * Lets the player fly to another world by helicopter, and shows either the price or a refusal as
 * he comes near. Confirming raises a static event that carries the helicopter concerned, and the
 * one that recognises itself starts the flight. The price display and the speech bubble come from
 * pools in Init and go back in OnDestroy.
 */
#include "game/activities/interactions/world_interact_behaviour.h"

#include "engine/animation/animator.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/displays/interaction_displays.h"
#include "game/ui/displays/speech_bubble.h"

namespace Quillo {
namespace {

bool UsesObjectives() { return ApplicationManager::Config().idleArcade.useObjectiveSystem; }

}  // namespace

std::string WorldSwapInteractEvent::GetInteractBtnEventName() const
{
    return "WorldSwap_InteractEvent_" + std::to_string(m_targetWorldIndex);
}

void WorldSwapInteractEvent::InteractBehaviour()
{
    // The cast relies on the event's owner being a WorldInteractBehaviour, which holds because
    // Init makes it. If the owner is gone, nothing is raised.
    if (auto* helicopter = static_cast<WorldInteractBehaviour*>(Owner()))
        onWorldSwap.Raise(*helicopter);
}

// World 0 is open at any time, and so is each world when objectives are off. Otherwise the last
// objective must have been reached: with 5 in the list, index 3 is refused and index 4 is let
// through.
bool WorldInteractBehaviour::IsRefused() const
{
    if (m_targetWorldIndex == 0 || !UsesObjectives())
        return false;
    // Counted in signed numbers: an empty chain has its last objective at -1, which any index has reached.
    const auto objectives = std::ssize(ApplicationManager::Assets().objectiveScriptable.objectiveList);
    return ApplicationManager::Datas().objectiveIndex() < objectives - 1;
}

void WorldInteractBehaviour::OnCreate()
{
    ALatchedInteractBehaviour::OnCreate();
    if (m_priceDisplayPlayerTrigger) {
        m_priceDisplayPlayerTrigger->onTriggerEnter.Add(this, &WorldInteractBehaviour::ShowPriceDisplay);
        m_priceDisplayPlayerTrigger->onTriggerExit.Add(this, &WorldInteractBehaviour::HidePriceDisplay);
    }
    WorldSwapInteractEvent::onWorldSwap.Add(this, &WorldInteractBehaviour::OnWorldSwap);
}

void WorldInteractBehaviour::Init()
{
    MakeInteractEvent<WorldSwapInteractEvent>(sprite, m_outlineSprite, m_targetWorldIndex);
    Transform* pilot = m_pilotTransform ? m_pilotTransform.Get() : &GetTransform();
    if (!m_priceDisplay)
        m_priceDisplay = WorldSwapDisplayPool::Take();
    // The bubble only voices the refusal, which cannot happen without objectives, so none is taken
    // then.
    if (UsesObjectives() && !m_speechBubble) {
        m_speechBubble = SpeechBubblePool::Take();
        if (m_speechBubble)
            m_speechBubble->Init(pilot);
    }
    if (m_priceDisplay)
        m_priceDisplay->Init(pilot);
    // The displays start hidden and wait for the trigger.
    HidePriceDisplay();
}

void WorldInteractBehaviour::ShowPriceDisplay()
{
    // The refusal replaces the price, so the two do not show together.
    if (IsRefused()) {
        if (m_speechBubble) {
            m_speechBubble->Show();
            m_speechBubble->SetText(kRefusal);
        }
        return;
    }
    if (m_priceDisplay)
        m_priceDisplay->Show().RefreshTextDisplay({Currency::Type::Soft, 0});
}

void WorldInteractBehaviour::HidePriceDisplay()
{
    // Both are hidden without asking IsRefused again, as the answer may have changed since the
    // player entered.
    if (UsesObjectives() && m_speechBubble)
        m_speechBubble->Hide();
    if (m_priceDisplay)
        m_priceDisplay->Hide();
}

void WorldInteractBehaviour::OnWorldSwap(WorldInteractBehaviour& helicopter)
{
    // The event is static and reaches every subscribed helicopter; without this test they would
    // all take off.
    if (&helicopter == this)
        SwapWorld();
}

void WorldInteractBehaviour::SwapWorld()
{
    // The flight is taken: its price would hide the lift-off, the little of it that shows before the cover.
    if (m_priceDisplay)
        m_priceDisplay->Hide(true);
    if (m_helicopterAnimator)
        m_helicopterAnimator->SetTrigger("Rotate");
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::Helicopter);
    if (GameManager* game = GameManager::Instance().Get())
        game->GoToWorld(m_targetWorldIndex, !m_isInteractToNextWorld);
}

void WorldInteractBehaviour::OnDestroy()
{
    // Both were taken from shared pools, so they are handed back instead of being left with a
    // destroyed owner.
    WorldSwapDisplayPool::PutBack(m_priceDisplay.Get());
    SpeechBubblePool::PutBack(m_speechBubble.Get());
}

}  // namespace Quillo
