#pragma once

#include "game/activities/interactions/interact_behaviour.h"

#include <string_view>

namespace Quillo {

class Animator;
class BuyAllDisplay;
class SpeechBubble;
class WorldInteractBehaviour;

/// The flight to another world.
class WorldSwapInteractEvent final : public ANormalInteractEvent {
public:
    /// The helicopter whose flight was accepted; every helicopter of the scene hears it, and only that one flies.
    static inline StaticEvent<WorldInteractBehaviour&> onWorldSwap;

    WorldSwapInteractEvent(Sprite sprite, Sprite outline, int targetWorldIndex)
        : ANormalInteractEvent(std::move(sprite), std::move(outline)), m_targetWorldIndex(targetWorldIndex)
    {
    }

    std::string GetInteractBtnEventName() const override;
    void InteractBehaviour() override;

private:
    int m_targetWorldIndex = 0;
};

/// A helicopter with its pilot, who flies the player to another world, for free. While the objective chain runs
/// he flies nowhere but to the first world until the chain has reached its last objective.
class WorldInteractBehaviour final : public ALatchedInteractBehaviour {
public:
    int m_targetWorldIndex = 0;
    /// Onward: the player lands on the target world's spawn; back: on its helicopter point.
    bool m_isInteractToNextWorld = true;
    Handle<Animator> m_helicopterAnimator;  ///< Its trigger "Rotate" starts the rotor.
    Handle<Transform> m_pilotTransform;     ///< The price tag and the pilot's bubble hang over him.
    Handle<PlayerTrigger> m_priceDisplayPlayerTrigger;
    Handle<BuyAllDisplay> m_priceDisplay;  ///< Taken from its pool when none is authored.
    Handle<SpeechBubble> m_speechBubble;   ///< Taken from its pool when none is authored and the chain runs.

    static constexpr std::string_view kRefusal = "Come back when you are done!";

    /// Whether the pilot refuses the flight now.
    bool IsRefused() const;

    void ShowPriceDisplay();
    void HidePriceDisplay();
    void SwapWorld();

protected:
    void OnCreate() override;
    void Init() override;
    /// Every enter that the pilot does not refuse opens it, latched or not.
    bool CanOpen() const override { return !IsRefused(); }

private:
    void OnDestroy() override;
    void OnWorldSwap(WorldInteractBehaviour& helicopter);
};

}  // namespace Quillo
