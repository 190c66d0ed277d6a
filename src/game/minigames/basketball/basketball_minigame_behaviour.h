#pragma once

#include "engine/motion/tween.h"
#include "game/minigames/minigame_behaviour.h"

namespace Quillo {

struct AnimationController;
class BallTrigger;
class BasketBall;
class BasketballCharacter;
class ParticleEmitter;

/// The basketball station: 30 seconds to shoot from the first touch, a ball a swipe, and baskets in a row that score
/// 1, 2, 3... The game is won when, with the clock run out and every ball landed, the score has reached the goal,
/// which grows with each win.
class BasketballMinigameBehaviour final : public AMinigameBehaviour {
public:
    Handle<BallTrigger> m_hoopDownTrigger;
    Handle<BallTrigger> m_hoopUpTrigger;
    Handle<BallTrigger> m_groundTrigger;
    Handle<Transform> m_ballBaseTransform;  ///< Where a new ball appears: the double's hand.
    Template<BasketBall> m_basketBallPrefab;
    const AnimationController* m_basketBallAnimatorController = nullptr;
    Handle<BasketballCharacter> m_basketBallCharacter;
    Handle<ParticleEmitter> m_hoopPS;
    Handle<Transform> m_hoopNetTransform;
    Handle<Transform> m_basketTransform;
    float m_fullTimer = 20;  ///< Seconds that the clock's share counts from.

    // Raised by the setters, after the field has changed.
    static inline StaticEvent<int, float> onCurrentTimerUpdated;  ///< Whole seconds, and the share of the clock.
    static inline StaticEvent<int> onPlayerScoreChanged;
    static inline StaticEvent<int> onScoreToReachChanged;
    static inline StaticEvent<int> onScoreStreakChanged;
    static inline StaticEvent<bool, bool> setTutoVisibleAction;  ///< Visible, instant.

    float CurrentTimer() const { return m_currentTimer; }
    int PlayerScore() const { return m_playerScore; }
    int ScoreToReach() const { return m_scoreToReach; }
    int ScoreStreak() const { return m_scoreStreak; }
    /// The goal at a difficulty level.
    static int GoalFor(int difficultyLevel);
    /// The reward at a difficulty level, for the highest tile price met.
    static uint64_t RewardFor(int difficultyLevel, uint64_t highestTilePrice);

    void SetupFirstTouch(Vec2 inputPos);
    void SetupLastTouch(Vec2 inputPos);

protected:
    void Init() override { AMinigameBehaviour::Init(); }
    uint64_t ComputeCurrencyToGive() const override;
    std::string ComputeTextToSay() const override;
    Routine LaunchMinigame() override;
    void CleanGame() override;
    void StartGame() override;
    Routine MinigameLost() override;
    Routine MinigameWon() override;
    Routine MinigameCancel() override;
    void StopPlay() override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void SetCurrentTimer(float value);
    void SetPlayerScore(int value);
    void SetScoreToReach(int value);
    void SetScoreStreak(int value);

    Routine WaitForInputToStartMGCR();
    Routine TutoCR();
    void StartAnimThrowBall();
    void OnBallReadyToThrow();
    Routine SetBallTriggerCR();
    void NextTurn();
    void CheckScoresToEnd();
    void AddScore();
    void ResetScoreStreak();
    void SetTriggersActive(bool active) const;
    /// Ends the game's own sequences and the throw under way.
    void StopThrows();

    std::vector<Handle<BasketBall>> m_ballList;
    Handle<BasketBall> m_activeBall;
    float m_currentTimer = 0;
    float m_timerToTuto = 0;
    bool m_canThrow = false;
    int m_playerScore = 0;
    int m_scoreToReach = 0;
    int m_scoreStreak = 0;
    RoutineHandle m_ballCR;
    RoutineHandle m_waitForInputCR;
    RoutineHandle m_tutoCR;
    Vec2 m_startTouchPos{-1, -1};
    Vec2 m_endTouchPos;
    Vec2 m_swipeDirection;
    float m_touchTimeStart = 0;
    float m_touchTimeFinish = 0;
    float m_timeInterval = 0;
    Tween m_hoopTween;
};

}  // namespace Quillo
