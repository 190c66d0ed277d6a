#pragma once

#include "engine/base/handle.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

#include <string>
#include <utility>

namespace Quillo {

class AInteractBehaviour;
class InteractUI;

/// What a world zone offers the player, as the interaction popup presents it: its buttons, its custom content,
/// whether a rewarded video pays for it (or its free first use), and the effect once the player confirms.
class IInteractEvent {
public:
    virtual ~IInteractEvent() = default;

    /// Paid by a rewarded video or the free first use; false: a plain button.
    virtual bool NeedsRewardedToInteract() const = 0;
    /// The free button records the name as spent at once; false: the owner records it itself.
    virtual bool AutoValidFreeRewarded() const = 0;
    /// The placement of its video, the analytics label and the key of its free first use.
    virtual std::string GetInteractBtnEventName() const = 0;
    virtual Sprite GetSpriteIcon() const = 0;
    virtual Sprite GetSpriteIconOutline() const = 0;
    /// The effect, once the player confirms.
    virtual void InteractBehaviour() = 0;
    /// False: the popup stays open and chooses its buttons again.
    virtual bool CloseOnInteract() const = 0;
    virtual bool IsClosable() const = 0;
    virtual bool UseCustomUI() const = 0;
    /// False: the custom content drives the popup, and the three default buttons stay hidden.
    virtual bool UseInteractDefaultBtn() const = 0;
    virtual bool UseFreeRVSystem() const = 0;
    /// The content the popup makes when `UseCustomUI` is true; may be empty.
    virtual Template<InteractUI> GetInteractCustomUI() const = 0;

    /// The zone that made it; null once that zone is gone, and the popup that shows it closes.
    AInteractBehaviour* Owner() const { return m_owner.Get(); }
    void SetOwner(AInteractBehaviour* owner);

private:
    Handle<AInteractBehaviour> m_owner;
};

/// What the two kinds of interaction share: the zone's two icons; the popup closes after the effect, shows its default
/// buttons and no close button, and the free first use applies.
class AInteractEvent : public IInteractEvent {
public:
    Sprite GetSpriteIcon() const override { return m_spriteIcon; }
    Sprite GetSpriteIconOutline() const override { return m_spriteOutline; }
    bool CloseOnInteract() const override { return true; }
    bool IsClosable() const override { return false; }
    bool UseCustomUI() const override { return false; }
    bool UseInteractDefaultBtn() const override { return true; }
    bool UseFreeRVSystem() const override { return true; }
    Template<InteractUI> GetInteractCustomUI() const override { return {}; }

protected:
    AInteractEvent() = default;
    AInteractEvent(Sprite icon, Sprite outline) : m_spriteIcon(std::move(icon)), m_spriteOutline(std::move(outline)) {}

    void SetIcons(Sprite icon, Sprite outline)
    {
        m_spriteIcon = std::move(icon);
        m_spriteOutline = std::move(outline);
    }

private:
    Sprite m_spriteIcon;
    Sprite m_spriteOutline;
};

/// A free interaction: one plain button.
class ANormalInteractEvent : public AInteractEvent {
public:
    bool NeedsRewardedToInteract() const override { return false; }
    bool AutoValidFreeRewarded() const override { return false; }

protected:
    using AInteractEvent::AInteractEvent;
};

/// An interaction paid by a rewarded video, free the first time.
class ARewardedInteractEvent : public AInteractEvent {
public:
    bool NeedsRewardedToInteract() const override { return true; }
    bool AutoValidFreeRewarded() const override { return true; }

protected:
    using AInteractEvent::AInteractEvent;
};

}  // namespace Quillo
