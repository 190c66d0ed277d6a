/*
 * Runs one choice point, from its popup to its reopening. Init builds the popup's event with
 * callbacks to the three option methods, and a click reaches them through OnOptionClicked with
 * false. They end in TakeOption, which stores the pick in ChoiceManager; while that record lasts,
 * entering the zone opens nothing. When it runs out, the manager's event leads to
 * RefreshChoiceAvailability, which puts the point back to waiting. At load the same option methods
 * run with true, so a saved pick is shown again without being taken again.
 */
#include "game/activities/choices/choice_interact_behaviour.h"

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/choices/choice_manager.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/displays/speech_bubble.h"

namespace Quillo {
namespace {

constexpr std::string_view kRewardedPrefix = "RV_InteractChoice_";
// Indexed by the option's number minus one, so the order must follow ChoiceState: FirstOption is 1
// and reads entry 0.
constexpr std::array<std::string_view, 3> kTakenLogs{"First Option Chosen", "Second Option Chosen",
                                                     "Third Option Chosen"};

}  // namespace

ChoiceInteractEvent::ChoiceInteractEvent(Sprite spriteIcon, Sprite spriteOutline, Template<InteractUI> choiceUI,
                                         Option firstAction, Option secondAction, Option thirdAction,
                                         std::string firstOptionName, std::string secondOptionName,
                                         std::string thirdOptionName, Sprite firstOptionSprite,
                                         Sprite secondOptionSprite, Sprite thirdOptionSprite, std::string rvName)
    : ARewardedInteractEvent(std::move(spriteIcon), std::move(spriteOutline)),
      firstOptionName(std::move(firstOptionName)),
      secondOptionName(std::move(secondOptionName)),
      thirdOptionName(std::move(thirdOptionName)),
      firstOptionSprite(std::move(firstOptionSprite)),
      secondOptionSprite(std::move(secondOptionSprite)),
      thirdOptionSprite(std::move(thirdOptionSprite)),
      m_choiceUI(std::move(choiceUI)),
      m_firstAction(std::move(firstAction)),
      m_secondAction(std::move(secondAction)),
      m_thirdAction(std::move(thirdAction)),
      m_rvName(std::move(rvName))
{
}

void ChoiceInteractEvent::OnOptionClicked(int indexOption)
{
    const Option* actions[] = {&m_firstAction, &m_secondAction, &m_thirdAction};
    // An option bound to nothing is skipped like an index out of range. The false marks a pick
    // made now, so it is recorded.
    if (indexOption >= 0 && indexOption < int(std::size(actions)) && *actions[indexOption])
        (*actions[indexOption])(false);
}

void ChoiceInteractBehaviour::OnCreate()
{
    AInteractBehaviour::OnCreate();
    // The event is static and shared by all choice points, so each listener has to compare the
    // name it receives with its own.
    ChoiceManager::onChoiceEnd.Add(this, &ChoiceInteractBehaviour::RefreshChoiceAvailability);
    if (m_bubbleDisplayPlayerTrigger) {
        m_bubbleDisplayPlayerTrigger->onTriggerEnter.Add(this, &ChoiceInteractBehaviour::ShowBubble);
        m_bubbleDisplayPlayerTrigger->onTriggerExit.Add(this, &ChoiceInteractBehaviour::HideBubble);
    }
    // Read once, before any pop has touched the transform. Reading it later could catch a scale in
    // mid-tween and make the scene grow for good.
    if (m_transformToScaleUp)
        m_baseChoiceScale = m_transformToScaleUp->LocalScale();
}

void ChoiceInteractBehaviour::Init()
{
    // The option methods are virtual, so these callbacks run the overrides of the derived scene.
    MakeInteractEvent<ChoiceInteractEvent>(
        sprite, outline(), m_interactUI, ChoiceInteractEvent::Option{this, &ChoiceInteractBehaviour::FirstOption},
        ChoiceInteractEvent::Option{this, &ChoiceInteractBehaviour::SecondOption},
        ChoiceInteractEvent::Option{this, &ChoiceInteractBehaviour::ThirdOption}, m_firstOptionName, m_secondOptionName,
        m_thirdOptionName, m_firstOptionSprite, m_secondOptionSprite, m_thirdOptionSprite,
        std::string(kRewardedPrefix) + m_choiceName);
    if (!m_interactBubble)
        m_interactBubble = SpeechBubblePool::Take();
    // Not an else of the test above: a bubble given beforehand must be hung and hidden too, and
    // the pool may have handed out none.
    if (m_interactBubble) {
        m_interactBubble->Init(m_speechTransform.Get());
        m_interactBubble->Hide(true);
    }
    // A record still in the list means that the pick is running. Restoring it adds no record, so
    // one with 40 seconds left goes on from 40.
    if (const Choice* saved = ChoiceManager::GetChoiceOfName(m_choiceName))
        Restore(saved->currentChoiceState);
    else
        ResetToBaseState();
}

void ChoiceInteractBehaviour::Restore(ChoiceState state)
{
    switch (state) {
    case ChoiceState::FirstOption: return FirstOption(true);
    case ChoiceState::SecondOption: return SecondOption(true);
    case ChoiceState::ThirdOption: return ThirdOption(true);
    default:
        // Waiting, or a number that no option bears: the point stays as it is, taken until the record runs out.
        Log::Error("{} :  Wrong Choice State", m_choiceName);
    }
}

void ChoiceInteractBehaviour::OnInteractTriggered()
{
    // Set before the early return: if the record runs out while the player stands here,
    // RefreshChoiceAvailability needs to know that he is inside, or he would have to leave and
    // come back.
    m_isTriggered = true;
    if (ChoiceManager::HasChoiceOfName(m_choiceName))
        return;
    CameraManager::AddTarget(m_cameraTarget);
    AInteractBehaviour::OnInteractTriggered();
}

void ChoiceInteractBehaviour::OnInteractExitTrigger()
{
    // Also reached when the target was never added, because the point was closed, or when
    // TakeOption has already removed it.
    CameraManager::RemoveTarget(m_cameraTarget);
    m_isTriggered = false;
    AInteractBehaviour::OnInteractExitTrigger();
}

void ChoiceInteractBehaviour::RefreshChoiceAvailability(const std::string& choiceName)
{
    if (choiceName != m_choiceName)
        return;
    ResetToBaseState();
    // Calls the base class directly. The manager raises its event before it removes the record, so
    // this class's own override would still find the choice and return without opening anything.
    if (m_isTriggered)
        AInteractBehaviour::OnInteractTriggered();
}

void ChoiceInteractBehaviour::ResetToBaseState()
{
    // A pop still under way would write the same scale as the new one.
    m_choiceTween.Kill();
    if (m_transformToScaleUp) {
        Transform* popped = m_transformToScaleUp.Get();
        const Vec3 position = GetTransform().Position();
        // Grows to 1.2 times the base scale in 0.25 seconds, plays the sound at the peak and
        // shrinks back in another 0.25. The position is captured by value, so the sound comes from
        // where the point stood when the pop began.
        m_choiceTween = Tweens::Sequence(this)
                            .Append(Tweens::Scale(popped, m_baseChoiceScale * kPopScale, kPopDuration))
                            .AppendCallback(this,
                                            [position] {
                                                SoundManager::Instance()->PlaySound(
                                                    SoundKeys::Sfx::Bop, PlaySoundOptions::ThreeDimensional(position));
                                            })
                            .Append(Tweens::Scale(popped, m_baseChoiceScale, kPopDuration));
    }
    m_currentChoiceState = ChoiceState::WaitingForChoice;
}

void ChoiceInteractBehaviour::TakeOption(ChoiceState option, bool instant)
{
    if (!instant) {
        Log::Info("{}", kTakenLogs.at(size_t(option) - 1));
        // The braces fill Choice in the order of its fields: name, duration, state. Reordering the
        // struct would break this line.
        ChoiceManager::AddChoice({m_choiceName, ApplicationManager::Config().idleArcade.choiceDuration, option});
        CameraManager::RemoveTarget(m_cameraTarget);
    }
    m_currentChoiceState = option;
}

float ChoiceInteractBehaviour::CappedByMoneyBuff(float duration)
{
    const Buff* money = BuffManager::GetBuffOfType(BuffType::Money);
    // Asked for 60: a Money buff with a total of 45 gives 45, one with 90 gives 60, and no buff
    // gives 60.
    return money && money->totalDuration < duration ? money->totalDuration : duration;
}

void ChoiceInteractBehaviour::SetTextToSay(std::string_view text)
{
    // Compared before the assignment, which would make the two equal. A line set while the bubble
    // is hidden is just kept, and ShowBubble types it later.
    const bool changed = text != m_textToSay;
    m_textToSay = text;
    if (m_bubbleShowed && changed && m_interactBubble)
        m_interactBubble->SetText("", m_textToSay, kTypingDuration, 0);
}

void ChoiceInteractBehaviour::ShowBubble()
{
    m_bubbleShowed = true;
    if (!m_interactBubble)
        return;
    m_interactBubble->Show();
    m_interactBubble->SetText("", m_textToSay, kTypingDuration, 0);
}

void ChoiceInteractBehaviour::HideBubble()
{
    m_bubbleShowed = false;
    if (m_interactBubble)
        m_interactBubble->Hide();
}

}  // namespace Quillo
