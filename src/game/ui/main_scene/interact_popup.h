#pragma once

#include "engine/base/math.h"
#include "game/core/app/rewarded_video_event.h"
#include "game/ui/main_scene/fading_popup.h"

#include <memory>

namespace Quillo {
class IInteractEvent;
class InteractUI;
class RectTransform;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

/// Where the player accepts what a world zone offers him: one event at a time, with a plain button, a free first use
/// or a rewarded video, or with the event's own content. The game panel opens it as he walks into a zone and shows
/// another zone's event in it as he walks into that one.
class InteractPopup final : public AFadingPopup {
public:
    Handle<RectTransform> m_interactUIContainer;  ///< Holds the event's own content.
    Handle<Quillo::UI::PushButton> m_normalBtn;
    Handle<Quillo::UI::PushButton> m_rewardedBtn;
    Handle<Quillo::UI::PushButton> m_fakeRvBtn;

    static inline StaticEvent<> onInteractPopupOpened;
    static inline StaticEvent<> onInteractPopupClosed;
    /// Each accepted interaction, with the player's tile; before the event's own effect.
    static inline StaticEvent<Int2> onInteract;

    /// Right after the popup was opened.
    void Init(std::shared_ptr<IInteractEvent> interactEvent);
    /// Shows another event; the one already shown changes nothing.
    void Refresh(std::shared_ptr<IInteractEvent> interactEvent);

    IInteractEvent* InteractEvent() const { return m_interactEvent.get(); }
    /// Builds the content of the event and chooses its buttons.
    void SetInteractEvent(std::shared_ptr<IInteractEvent> interactEvent);
    bool IsRewardedVideoInteractPopup() const { return m_isRewardedVideoInteractPopup; }
    /// Chooses the buttons.
    void SetIsRewardedVideoInteractPopup(bool isRewarded);
    bool IsFreeRVInteractPopup() const { return m_isFreeRVInteractPopup; }
    InteractUI* CustomContent() const { return m_interactUI; }

    /// Runs the event's effect, then closes or chooses the buttons again.
    void Interact();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Routine ShowPopupCR(float delay, bool instant) override;
    Routine HidePopupCR(float delay, bool instant) override;
    /// Blocks clicks, waits out the delay, and fades in or out.
    Routine SwitchCR(bool shows, float delay, bool instant);

    void OnClickNormalBtn();
    void OnClickRVBtn();
    void OnClickFreeRVBtn();
    void WatchAdRV(RewardedVideoEvent result);
    void DestroyCustomContent();

    Handle<InteractUI> m_interactUI;
    /// Shared: the zone that made it may be destroyed while it shows, and then the popup closes.
    std::shared_ptr<IInteractEvent> m_interactEvent;
    bool m_isFreeRVInteractPopup = false;
    bool m_isRewardedVideoInteractPopup = false;
};

}  // namespace Quillo::Scene::MainScene::UI
