#pragma once

#include "engine/base/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/activities/tutorial/tutorial_chapter.h"

#include <string>

namespace Quillo {

class Animator;
class NavAgent;
class PlayerTrigger;
class SpeechBubble;
class Tile;
class TransformTweenAnim;

/// Holds what completes the tutorial's chapter: one action of the player's at one tile, or a tool card closed.
class TutorialBehaviour : public Component {
public:
    Handle<Object> m_modelGO;
    Handle<TransformTweenAnim> m_transformTweenAnim;

    /// An UnlockTool chapter asks the game panel for its tool card.
    static inline StaticEvent<ToolType> onToolPopupShouldShow;

    /// Arms the condition of `chapter`, in place of the one that was armed.
    void SetupChapterValidCondition(const TutorialChapter& chapter);
    /// Completes the chapter when the tile is its own; a tool chapter ignores the tile.
    void ValidChapterCondition(Int2 tile);
    void OnTileAppeared(Tile& tile);
    void OnToolObtained();

    bool Showed() const { return m_showed; }
    /// Scales the model in or out.
    void SetShowed(bool showed);

protected:
    void DisarmCondition();

private:
    TutorialChapter::Type m_tutorialChapterType = TutorialChapter::Type::UnlockTile;
    Int2 m_targetTileCoords;
    bool m_showed = true;
};

/// The guide of the tutorial: he stands where each step puts him, walks, gestures and says his line in a bubble that
/// shows while the player is near.
class TutorialCharacter final : public TutorialBehaviour {
public:
    Handle<SpeechBubble> m_speechBubble;
    Handle<PlayerTrigger> m_playerTrigger;
    Handle<Animator> m_bossAnimator;
    Handle<NavAgent> m_navMeshAgent;

    /// Types the line out after `delay` seconds, and shows the bubble.
    void Talk(float delay);
    void ForceStopTalk();
    /// Also halts a walk that is under way.
    void ForceStopMove();
    void SetStepTextAndTime(std::string text, float time);
    bool ShouldTP(int /*chapterIndex*/, int /*stepIndex*/) const { return true; }

    /// Places him, walks him and plays the step's flag, then waits the step's time.
    Routine MoveToStep(TutorialStep step, int chapterIndex, int stepIndex);
    Routine WaitForDestinationReach(Vec3 target);

    /// Of the running speed, 1 at the player's full speed.
    float GetSpeed() const;

    const std::string& TextToSay() const { return m_textToSay; }
    bool IsPlayerNear() const { return m_isPlayerNear; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    void OnPlayerNear();
    void OnPlayerFar();
    void RefreshSpeechBubble();
    void ClearAnimatorFlags();

    std::string m_textToSay;
    float m_timeStep = 1;
    Vec3 m_lastPosition;
    float m_lastAnimationSpeed = 0;
    int m_lastStepIndex = -1;
    int m_lastChapterIndex = -1;
    bool m_isPlayerNear = false;
    bool m_hasPlayedStep = false;
    TutorialStep m_tutorialStep;
    TweenSequence m_moveSequence;
};

/// An overlay that fades in when it starts, and out when told to.
class TutoCanvas final : public Component {
public:
    Handle<class CanvasGroup> m_canvasGroup;

    void StartHide();

private:
    void OnStart() override;
    void OnHideComplete();
};

}  // namespace Quillo
