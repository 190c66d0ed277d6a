#pragma once

#include "engine/scene/transform.h"
#include "game/activities/offers/world_ad_behaviour.h"
#include "game/presentation/sound/play_sound_options.h"

#include <vector>

namespace Quillo {

class OfferAdEvent;

/// A money prop: an item that pops up beside piles of cash, offering a share of the highest tile price met so far.
/// Untouched, it goes away by itself; entered, it stays until the offer popup closes, and then shrinks away.
class OfferAdBehaviour final : public AWorldAdBehaviour {
public:
    bool m_appearInstantly = false;  ///< The item shows from the start; otherwise only when the player walks in.
    float m_highestTilePriceMultiplier = 1;
    float m_despawnTime = 30;                 ///< Seconds of game time while untouched; 0 or less keeps it.
    Handle<Transform> m_moneyTransform;       ///< Where the cash flies from.
    std::vector<Handle<Object>> m_cashPiles;  ///< Hidden one by one on a claim.
    Handle<Object> m_itemToEnable;            ///< What pops up, and what the advertising camera looks at.

    /// The amount is fixed here, when the prop is set up.
    void SetupValue();
    /// Shrinks away untouched.
    void Despawn();
    /// After the offer popup has closed, claimed or declined.
    void DestroyOffer();
    void RemoveMoney();

private:
    void OnUpdate() override;
    void Init() override;
    void OnAdTriggered() override;

    OfferAdEvent& Offer() const;
    void PopItem();
    Routine RemoveMoneyCR();

    PlaySoundOptions m_playSoundOptions;
    Vec3 m_itemScale{1};  ///< As authored.
    bool m_isTriggered = false;
    bool m_despawned = false;
};

}  // namespace Quillo
