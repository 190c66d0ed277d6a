/*
 * Drives a speech bubble from a trigger: entering and leaving set one flag, and a single refresh
 * turns that flag into a shown or hidden bubble. The words come from the derived class each time
 * the bubble is shown, and are not kept in between.
 */
#include "game/presentation/decor/bystander_talk.h"

#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/speech_bubble.h"

namespace Quillo {
namespace {

constexpr float kTypingTime = 0.5f;  ///< Seconds to type the line out.

}  // namespace

void TalkingBystander::OnCreate()
{
    if (!m_speechBubble)
        m_speechBubble = SpeechBubblePool::Take();
    if (m_speechBubble) {
        m_speechBubble->Init(&GetTransform());
        m_speechBubble->Hide(true);
    }
    // Hooked up even with no bubble to show, because RefreshSpeechBubble checks for one itself.
    if (m_playerTrigger) {
        m_playerTrigger->onTriggerEnter.Add(this, &TalkingBystander::OnPlayerNear);
        m_playerTrigger->onTriggerExit.Add(this, &TalkingBystander::OnPlayerFar);
    }
}

void TalkingBystander::OnDestroy()
{
    // The pool may have taken its bubble back already, at a world change.
    if (SpeechBubblePool::Instance() && SpeechBubblePool::Instance()->IsHandedOut(m_speechBubble))
        SpeechBubblePool::PutBack(m_speechBubble);
}

void TalkingBystander::OnPlayerNear()
{
    m_isPlayerNear = true;
    RefreshSpeechBubble();
}

void TalkingBystander::OnPlayerFar()
{
    m_isPlayerNear = false;
    RefreshSpeechBubble();
}

void TalkingBystander::RefreshSpeechBubble()
{
    if (!m_speechBubble)
        return;
    if (!m_isPlayerNear) {
        m_speechBubble->Hide();
        return;
    }
    m_speechBubble->SetText("", Line(), kTypingTime, 0);
    m_speechBubble->Show();
}

std::string CryingGuy::Line() const { return "I lost everything there.."; }

std::string GrayHat::Line() const
{
    // The save is read at each showing, so a claim made while the bubble is up changes the line
    // only at the next approach.
    return ApplicationManager::Datas().IsCityClaimed(0, 0) ? "You can cross!" : "Come back after you earn it!";
}

}  // namespace Quillo
