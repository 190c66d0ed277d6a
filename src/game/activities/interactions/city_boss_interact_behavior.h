#pragma once

#include "game/activities/interactions/interact_behaviour.h"

#include <string_view>
#include <vector>

namespace Quillo {

class BossFightManager;
class CityBossInteractBehavior;
class SpeechBubble;
class Tile;

/// A boss's challenge: accepting starts his fight.
class CityBossInteractEvent final : public ANormalInteractEvent {
public:
    /// The boss whose challenge was accepted; every boss of the scene hears it, and only that one fights.
    static inline StaticEvent<CityBossInteractBehavior&> onStartFight;

    CityBossInteractEvent(Sprite icon, Sprite outline) : ANormalInteractEvent(std::move(icon), std::move(outline)) {}

    using ANormalInteractEvent::SetIcons;

    std::string GetInteractBtnEventName() const override { return "RV_CityBossInteractEvent"; }
    void InteractBehaviour() override;
};

/// The boss of a city that the player has not claimed, standing on one of its tiles. He taunts the player who comes
/// near, and his challenge opens until his fight starts; beaten, he hands the city to the player's gang.
class CityBossInteractBehavior final : public AInteractBehaviour {
public:
    Handle<SpeechBubble> m_interactBubble;  ///< Taken from the pool when none is authored.
    bool m_useBubble = true;
    Handle<Transform> m_speechTransform;  ///< Where the bubble hangs.
    Handle<PlayerTrigger> m_bubbleDisplayPlayerTrigger;
    Handle<Object> m_markerCanvas;  ///< Over the boss until his fight starts.
    /// One model per city, with its icons: (world, city) = (0, 0), (0, 1), (1, 0), (1, 1).
    std::vector<Handle<Object>> m_bosses;
    std::vector<Sprite> m_bossesSprites;
    std::vector<Sprite> m_bossesSpriteOutlines;
    Handle<BossFightManager> m_bossFightManager;
    Handle<Tile> tile;  ///< Where he stands; set by the spawner.

    static constexpr std::string_view kTaunt = "You won't pass";
    static constexpr float kTauntTypeTime = 0.3f;  ///< Seconds.

    /// Right after he is made: shows the model of that city, takes its icons, and becomes the tile's first
    /// interaction.
    void SetWorldAndCityIndex(int wrldIndex, int ctyIndex);
    int WorldIndex() const { return worldIndex; }
    int CityIndex() const { return cityIndex; }

    /// The boss's own bubble, taken on first need; null when the pool has none.
    SpeechBubble* Bubble();
    /// Switches the bubble on or off for the fight's lines.
    void SetUseBubble(bool use) { m_useBubble = use; }
    bool UsesBubble() const { return m_useBubble; }

    void ShowBubble();
    void HideBubble();
    void StartFight();
    /// The city's gang becomes the player's.
    void ClaimCity();

    /// The model shown for that city, from 0; -1 for a city that has none.
    static int ModelIndexOf(int world, int city);

protected:
    void OnCreate() override;
    void Init() override;
    void OnInteractTriggered() override;

private:
    void OnDestroy() override;
    void OnStartFight(CityBossInteractBehavior& boss);
    void BecomeFirstInteractionOfTile();

    int worldIndex = 0;
    int cityIndex = 0;
};

}  // namespace Quillo
