#pragma once

#include "engine/base/class_wide.h"
#include "engine/base/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/minigames/minigame.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillo {

class Animator;
class IAdEvent;
class MinigameAdEvent;
class MinigameDisplay;
class MinigameSupporter;
class MinigameUI;
class PlayerTrigger;
class RectTransform;
class VirtualCamera;

/// The start of a minigame, as the interaction popup offers it: paid by a rewarded video, free the first time. The
/// station records the free start as spent only once a game has been won or lost.
class MinigameInteractEvent final : public ARewardedInteractEvent {
public:
    /// The player confirmed: the station starts a game.
    Event<> onMinigameLaunched;

    MinigameInteractEvent(Sprite outlineSprite, Sprite sprite, std::string eventName)
        : ARewardedInteractEvent(std::move(sprite), std::move(outlineSprite)), m_eventName(std::move(eventName))
    {
    }

    bool AutoValidFreeRewarded() const override { return false; }
    std::string GetInteractBtnEventName() const override { return m_eventName; }
    void InteractBehaviour() override { onMinigameLaunched.Raise(); }

private:
    std::string m_eventName;
};

/// A minigame station in the city: an NPC who challenges the player, his bubble, a zone on the ground, the cameras
/// and the objects of the game. The station runs all that surrounds the game itself: the cover and the switch of
/// camera and fog at the start, the count of a win or a loss, the end, the reward offer and a cancel, and gives the
/// city back at the close. A kind of minigame derives from it and plays its game between `StartGame` and the
/// result it starts.
///
/// Contract with a kind: its `LaunchMinigame` runs the base one to its end and then calls `StartGame`; its
/// `StartGame` and `CleanGame` call the base ones first; it sets `m_minigamePlaying` when play may begin; once its
/// game is decided it starts `MinigameWon` or `MinigameLost` through `StartResult`; its `MinigameWon`,
/// `MinigameLost` and `MinigameCancel` add their own touch and run the base sequence to its end.
class AMinigameBehaviour : public AInteractBehaviour {
public:
    // Authored.
    Handle<MinigameDisplay> m_minigameDisplay;  ///< Taken from the bubble pool when none is authored.
    /// The placement of the start's video, and the key of its free first use; each station has its own.
    std::string m_eventNameString;
    Handle<Object> m_triggerImage;  ///< The zone's picture on the ground, faded out during a game.
    Minigame::Type m_minigameType = Minigame::Type::BasketBall;
    Sprite defaultIcon;  ///< What the map shows for a station.
    Sprite defaultIconOutline;
    bool m_useFade = true;  ///< Cover and reveal the screen around the start, the end and a cancel.
    bool m_useFog = true;   ///< The theme's fog is on during a game.
    std::vector<Handle<VirtualCamera>> m_vCamList;  ///< The first is shown at the launch.
    Handle<Transform> m_npcTransform;               ///< The bubble hangs over him and the reward flies from him.
    Handle<PlayerTrigger> m_speechBubbleDisplayPlayerTrigger;
    Handle<Object> m_npcCharacter;  ///< His body, hidden during a game; optional.
    std::vector<Handle<Object>> m_onlyActiveInMinigameGOArray;
    std::vector<Handle<MinigameSupporter>> m_minigameSupporters;
    Template<MinigameUI> m_minigameUiPrefab;
    Handle<Transform> m_audioListenerTfm;  ///< Where the listener goes during a game.

    /// From the start of a minigame until it is closed.
    static inline ClassWide<bool> isInMinigame;
    /// Before the screen fades and before isInMinigame turns true.
    static inline StaticEvent<> onMinigameStart;
    /// The screen is covered and the launch has begun: the game panel opens the minigame panel for the station.
    static inline StaticEvent<AMinigameBehaviour&> onMinigameStartFadeInFinished;

    /// At the result.
    Event<> onPlayerWin;
    Event<> onPlayerLose;
    /// After the end, behind the reveal; with whether the game was won.
    Event<bool> onMinigameFinished;
    /// The city is given back.
    Event<> onMinigameClosed;

    /// The reward offer of the station's games.
    std::shared_ptr<IAdEvent> adEvent() const;
    /// The saved record of its kind.
    MinigameSave& Save() const;
    MinigameUI* MinigameUi() const { return m_minigameUi.Get(); }
    bool IsMinigamePlaying() const { return m_minigamePlaying; }

    /// The interaction popup raised the start, after a rewarded video or the free first use.
    void StartMinigame();
    /// The minigame panel's quit button or back key. Ignored once the end is under way.
    void OnCancelMinigameCalled();
    /// The result offer has closed; also the last step of a cancel.
    void CloseMinigame();

    void RefreshMinigameDisplay();
    void ShowGameBubbleDisplay();
    void HideGameBubbleDisplay();

    /// Called by the minigame panel.
    void InstantiateMinigameUI(RectTransform* parentTransform);
    void DestroyMinigameUI();
    void HideMinigameNonBannerUI();

protected:
    void OnDestroy() override;
    void Init() override;

    /// The base cash of the reward, from the saved record.
    virtual uint64_t ComputeCurrencyToGive() const = 0;
    /// The NPC's line in his bubble.
    virtual std::string ComputeTextToSay() const = 0;
    /// Camera, fog, and the player put away two frames later.
    virtual Routine LaunchMinigame();
    /// The objects of the game, the listener and the NPC's body.
    virtual void CleanGame();
    virtual void StartGame();
    /// Camera, fog and counters back, the game cleaned up, and the player back two frames later.
    virtual Routine MinigameEnd();
    virtual Routine MinigameLost();
    virtual Routine MinigameWon();
    virtual Routine MinigameCancel();
    virtual void OnMinigameStartFadeInFinished();
    /// An accepted cancel stops play at once, before its cover: a kind stops its own sequences here and calls the
    /// base, which ends play and the launch.
    virtual void StopPlay();

    /// Starts `MinigameWon` or `MinigameLost`; from then on a cancel is ignored.
    void StartResult(bool won);
    /// The end begins before the result (a wait after the last note): a cancel is ignored from then on.
    void BeginEnd() { m_endUnderway = true; }
    bool IsEndUnderway() const { return m_endUnderway; }

    Handle<MinigameUI> m_minigameUi;
    bool m_minigamePlaying = false;  ///< Set by the kind when play may begin; cleared by the end.
    Tween m_fadeTween;

private:
    /// Covers, unless the station goes without fades, and then runs `next`.
    void Cover(void (AMinigameBehaviour::*next)());
    void Reveal();
    void CancelMinigame();
    void OnStartCovered();
    void OnResultCovered();
    Routine MinigameFinishedCR(bool won);
    Routine ResultCR(bool won);
    void FadeTriggerImage(float alpha, bool triggerActiveAfter);
    void SendAnalytics(const char* eventName) const;

    std::shared_ptr<MinigameAdEvent> m_adEvent;
    RoutineHandle m_launchRoutine;
    RoutineHandle m_endRoutine;
    bool m_endUnderway = false;  ///< A result or a kind's own end has begun; cancels are ignored.
    bool m_cancelled = false;    ///< A cancel was accepted for this game.
    bool m_inGame = false;       ///< From the start to the close.
    bool m_bubbleFromPool = false;
    bool m_won = false;
};

}  // namespace Quillo
