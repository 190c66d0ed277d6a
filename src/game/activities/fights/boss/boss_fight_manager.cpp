/*
 * Walks a boss fight through its list of steps. StartBossFight enters the first step, OnUpdate
 * polls the current one each frame, and GoToNextStep ends it and starts the next until the list
 * runs out. Then m_fightIsOver stops the polling and GiveUpCR plays the ending by timed waits. The
 * steps and the boss are held by handles that are tested before use, since either may be gone by
 * then.
 */
#include "game/activities/fights/boss/boss_fight_manager.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/fights/boss/boss_fight_step.h"
#include "game/activities/interactions/city_boss_interact_behavior.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/ui/displays/speech_bubble.h"

namespace Quillo {
namespace {

constexpr std::string_view kGiveUpLine = "You..You own the city";
constexpr float kGiveUpTypeTime = 0.5f;

}  // namespace

void BossFightManager::StartBossFight()
{
    // A fight that is running or over does not start again. With no live step in the list,
    // GoToNextStep declares the fight over at once and the boss gives up.
    if (fightHasStarted || m_fightIsOver)
        return;
    GoToNextStep();
    fightHasStarted = true;
}

void BossFightManager::EndFight() { StartRoutine(GiveUpCR()); }

void BossFightManager::CancelFight()
{
    // Steps that have not run yet are cancelled too, so CancelStep has to cope with a step that
    // never started. m_fightIsOver stays as it is, which keeps a fight that has reached its end
    // from starting again.
    for (const Handle<BossFightStep>& step : m_fightSteps) {
        if (step)
            step->CancelStep();
    }
    m_currentFightStep = {};
    fightHasStarted = false;
    m_stepIndex = 0;
}

void BossFightManager::OnUpdate()
{
    if (!fightHasStarted || m_fightIsOver || !m_currentFightStep)
        return;
    const bool done = m_currentFightStep->CheckIfStepCompleted();
    // The handle is tested a second time because the step's own code has just run.
    if (m_currentFightStep && m_currentFightStep->bossPhrase.empty())
        HideBubble();
    if (done)
        GoToNextStep();
}

void BossFightManager::GoToNextStep()
{
    if (m_currentFightStep)
        m_currentFightStep->EndStep();
    // A step that is gone is passed over.
    while (m_stepIndex < int(m_fightSteps.size()) && !m_fightSteps[size_t(m_stepIndex)])
        ++m_stepIndex;
    if (m_stepIndex >= int(m_fightSteps.size())) {
        m_currentFightStep = {};
        m_fightIsOver = true;
        StartRoutine(GiveUpCR());
        return;
    }
    m_currentFightStep = m_fightSteps[size_t(m_stepIndex)];
    m_currentFightStep->StartStep();
    ShowPhrase(*m_currentFightStep);
    // While a step runs, the index already points past it, so the next call begins its search at
    // the following entry.
    ++m_stepIndex;
}

void BossFightManager::ShowPhrase(const BossFightStep& step)
{
    if (step.bossPhrase.empty()) {
        HideBubble();
        return;
    }
    if (!cityBoss)
        return;
    cityBoss->SetUseBubble(true);
    if (SpeechBubble* bubble = cityBoss->Bubble()) {
        bubble->SetText("", step.bossPhrase, kPhraseTypeTime, 0);
        bubble->Show();
    }
}

void BossFightManager::HideBubble()
{
    if (!cityBoss)
        return;
    cityBoss->SetUseBubble(false);
    if (cityBoss->m_interactBubble)
        cityBoss->m_interactBubble->Hide();
}

Routine BossFightManager::GiveUpCR()
{
    // The player's fighting flag falls before the first wait. Counted from here, the line appears
    // after 1.66 seconds, the claim comes at 3.66, the sinking starts at 7.66 and the boss is
    // destroyed at 9.66.
    if (const Handle<PlayerCharacter> player = GameManager::Player())
        player->IsBossFighting = false;
    co_await Seconds(kGiveUpDelay);

    if (cityBoss) {
        cityBoss->SetUseBubble(true);
        if (SpeechBubble* bubble = cityBoss->Bubble()) {
            bubble->SetText("", kGiveUpLine, kGiveUpTypeTime, 0);
            bubble->Show();
        }
    }
    co_await Seconds(kGiveUpTalk);

    HideBubble();
    if (cityBoss)
        cityBoss->ClaimCity();
    co_await Seconds(kSinkDelay);

    // The boss is tested anew after each wait, as he may have been destroyed meanwhile.
    if (!cityBoss)
        co_return;
    Transform& boss = cityBoss->GetTransform();
    Tweens::Move(&boss, Axis::Y, boss.Position().y - kSinkDepth, kSinkTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] {
            if (cityBoss)
                cityBoss->GetObject().Destroy();
        });
}

}  // namespace Quillo
