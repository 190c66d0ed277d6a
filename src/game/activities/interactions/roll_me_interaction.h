#pragma once

#include "engine/motion/tween.h"
#include "engine/render/mesh.h"
#include "game/activities/interactions/interact_behaviour.h"

#include <vector>

namespace Quillo {

class MeshRenderer;
class RollMeDisplay;
class VirtualCamera;

/// A spin of the prize wheel.
class RollMeInteractEvent final : public ARewardedInteractEvent {
public:
    /// Every wheel of the scene spins on it; a world has one.
    static inline StaticEvent<> onRollMeInteractEvent;

    RollMeInteractEvent(Sprite outlineSprite, Sprite sprite)
        : ARewardedInteractEvent(std::move(sprite), std::move(outlineSprite))
    {
    }

    std::string GetInteractBtnEventName() const override { return "RollMeInteractEvent"; }
    void InteractBehaviour() override;
};

/// The prize wheel: six sectors that pay cash by the dearest tile price the player has met, once in a while. The
/// wait for the next spin goes on while the game is closed.
class RollMeInteractBehaviour final : public AInteractBehaviour {
public:
    static constexpr int kSectors = 6;
    static constexpr float kSectorDegrees = 360.0f / kSectors;
    static constexpr int kMinTurns = 6;  ///< Sectors that a spin passes, at least.
    static constexpr int kMaxTurns = 25;
    static constexpr float kSpinDuration = 2;  ///< Seconds.

    Handle<RollMeDisplay> m_rollMeDisplay;        ///< Taken from its pool at the start when none is given.
    Handle<Transform> m_npcTransform;             ///< The bubble follows him, and the prize flies from him.
    Handle<PlayerTrigger> m_rollMePlayerTrigger;  ///< Wider than the interaction's: the bubble shows inside it.
    Handle<VirtualCamera> m_rollMeCam;            ///< Frames the wheel while the player stands at it.
    Handle<Transform> m_rollMeTransform;          ///< The wheel, which turns about its own z axis.
    std::vector<Sprite> m_bigRewardSprites;       ///< Pictures of the big prize; the second shows.
    Handle<MeshRenderer> m_BigRewardImageDisplay;

    /// The wheel stopped on a cash prize: the game panel shows it on the reward card.
    static inline StaticEvent<uint64_t> onRollMeCurrencyReward;

    /// The prize of a spin past `sectors` sectors, by the dearest tile price met.
    static uint64_t PrizeOf(int sectors, uint64_t highestTilePrice);

    void RollMe();
    /// The reward card was closed: the prize is paid.
    void OnCurrencyRewardClaimed();
    void RewardSoftCurrencyToPlayer(uint64_t amount);
    void ShowRollDisplay();
    void HideRollDisplay();

    /// Degrees past the rest position that the wheel stands at.
    float Turned() const { return m_turned; }
    /// The prize of the last spin.
    uint64_t RewardValue() const { return m_rewardValue; }

private:
    void OnCreate() override;
    void Init() override;
    void OnInteractTriggered() override;
    void OnInteractExitTrigger() override;

    void SetTurned(float degrees);
    void OnSpinEnd(int sectors);
    void AwaitRewardCard();
    void StopAwaitingRewardCard();

    Tween m_rollTween;
    MeshRef m_bigRewardCard;
    uint64_t m_rewardValue = 0;
    Quat m_restRotation;
    float m_turned = 0;
};

}  // namespace Quillo
