#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <memory>

namespace Quillo {

class IAdEvent;
class PlayerTrigger;

/// An offer that stands on the street, where the offer spawner has put it down near the player. Walking into it
/// opens the offer popup with its offer.
class AWorldAdBehaviour : public Component {
public:
    float spawnRadiusNeeded = 1;      ///< Units of free ground round the spot.
    float minDistanceFromPlayer = 3;  ///< Units from any character, the player included, when it is put down.
    float m_spawnChance = 1;          ///< Weight in the spawner's draw.
    Handle<PlayerTrigger> m_adPlayerTrigger;

    /// The player walked into a prop; the game panel opens the offer popup with the offer.
    static inline StaticEvent<const std::shared_ptr<IAdEvent>&> onAdEventTriggered;

    float spawnChance() const { return m_spawnChance; }
    /// Asked by the spawner of the template.
    virtual bool CanSpawn() const { return true; }
    const std::shared_ptr<IAdEvent>& AdEvent() const { return m_adEvent; }

protected:
    void OnStart() override;

    /// Makes the offer, once the saved state is ready.
    virtual void Init() = 0;
    virtual void OnAdTriggered();

    std::shared_ptr<IAdEvent> m_adEvent;
};

/// Carries the "Busted!" offer, opened again at every entry, for as long as its level stands.
class BribeAdBehaviour final : public AWorldAdBehaviour {
protected:
    void Init() override;
};

}  // namespace Quillo
