#pragma once

#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/activities/interactions/interact_event.h"

#include <memory>

namespace Quillo {

class PlayerTrigger;

/// A place in a world where the player is offered something: on a tile, beside a trader, at a stand or a helicopter.
/// Its trigger tells when he walks in; the zone then decides by its own rule whether its interaction is open, and
/// if so asks for the interaction popup. Walking out asks to close it.
class AInteractBehaviour : public Component {
public:
    bool displayOnMinimap = true;  ///< The map shows its icon when it is the first interaction of its tile.
    Sprite sprite;                 ///< Its icon; most kinds hand it to their event as the button icon.
    Sprite m_outlineSprite;
    Handle<PlayerTrigger> m_interactPlayerTrigger;

    /// The player entered and the interaction is open: the game panel opens the popup on it, or shows it instead.
    static inline StaticEvent<const std::shared_ptr<IInteractEvent>&> onInteractEventTriggered;
    /// The player left: the game panel closes the popup, whatever it shows.
    static inline StaticEvent<const std::shared_ptr<IInteractEvent>&> onInteractEventTriggerExit;

    const Sprite& outline() const { return m_outlineSprite; }
    /// Built by `Init`; shared with the popup, which may outlive the zone.
    const std::shared_ptr<IInteractEvent>& InteractEvent() const { return m_interactEvent; }

protected:
    /// Runs `Init` once the saved state is ready, and listens to the trigger. A kind that replaces it calls it first.
    void OnCreate() override;

    /// Builds the event and the zone's widgets; runs once.
    virtual void Init() = 0;
    /// The player walked in. A kind replaces it with its rule and calls it when its interaction opens.
    virtual void OnInteractTriggered();
    virtual void OnInteractExitTrigger();

    /// Makes the zone's event, owned by it.
    template <class Event, class... Args>
    Event& MakeInteractEvent(Args&&... args)
    {
        auto event = std::make_shared<Event>(std::forward<Args>(args)...);
        event->SetOwner(this);
        Event& made = *event;
        m_interactEvent = std::move(event);
        return made;
    }

    std::shared_ptr<IInteractEvent> m_interactEvent;

private:
    void InitOnce();

    bool m_isInit = false;
};

/// A kind of zone that opens once per stay: it raises the enter event only when not already in, and the exit only
/// after an enter.
class ALatchedInteractBehaviour : public AInteractBehaviour {
protected:
    void OnInteractTriggered() override;
    void OnInteractExitTrigger() override;
    /// Whether the interaction is open when the player walks in; the latch is asked apart.
    virtual bool CanOpen() const { return !m_triggered; }

    bool m_triggered = false;
};

}  // namespace Quillo
