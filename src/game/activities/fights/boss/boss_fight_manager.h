#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class BossFightStep;
class CityBossInteractBehavior;

/// Runs a city boss's fight: its steps in order, the boss's lines between them, and when the last is done the boss
/// gives up the city and sinks away. Nothing of it is saved: a restart puts the boss back.
class BossFightManager final : public Component {
public:
    std::vector<Handle<BossFightStep>> m_fightSteps;
    Handle<CityBossInteractBehavior> cityBoss;  ///< The boss sets it.

    static constexpr float kGiveUpDelay = 1.66f;  ///< Seconds from the last step to his line.
    static constexpr float kGiveUpTalk = 2;       ///< Seconds that his line stays.
    static constexpr float kSinkDelay = 4;        ///< Seconds from the claim until he sinks.
    static constexpr float kSinkDepth = 4;        ///< Units.
    static constexpr float kSinkTime = 2;         ///< Seconds.
    static constexpr float kPhraseTypeTime = 0.3f;

    void StartBossFight();
    /// Straight to the boss's end.
    void EndFight();
    /// Every step back to its beginning; the fight may start again.
    void CancelFight();

    bool FightHasStarted() const { return fightHasStarted; }
    bool FightIsOver() const { return m_fightIsOver; }
    BossFightStep* CurrentStep() const { return m_currentFightStep.Get(); }

private:
    void OnUpdate() override;

    void GoToNextStep();
    void ShowPhrase(const BossFightStep& step);
    void HideBubble();
    Routine GiveUpCR();

    Handle<BossFightStep> m_currentFightStep;
    int m_stepIndex = 0;
    bool m_fightIsOver = false;
    bool fightHasStarted = false;
};

}  // namespace Quillo
