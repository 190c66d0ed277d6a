#pragma once

#include "engine/base/containers.h"
#include "engine/render/texture.h"
#include "game/core/app/rewarded_video_event.h"
#include "game/ui/main_scene/fading_popup.h"
#include "game/world/currency/currency.h"

#include <memory>
#include <optional>

namespace Quillo {
class IAdEvent;
class Image;
class Label;
class LayoutGroup;
class RectTransform;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

/// Presents one rewarded offer: its description, a claim by video (or free, the first time) and, for a paid offer, a
/// decline that shows a moment later. An offer that holds the player, caught or dead, ends only by its claim or its
/// decline: neither the back key nor the close button dismisses it. Should he be let go otherwise, it closes.
class AdPopup final : public AFadingPopup {
public:
    Handle<Label> m_descText;
    Handle<Object> m_descRibbon;      ///< Holds the description, or the headline of an offer without one.
    Handle<Label> m_outcomeText;      ///< What a claim does; hidden for an offer that does not say.
    Handle<Label> m_goodNewsText;     ///< Holds the description in place of the other, for an offer of good news.
    Handle<Object> m_goodNewsRibbon;  ///< Optional.
    Handle<RectTransform> m_card;     ///< What a band kept clear above it moves down.
    Handle<Object> m_dimmer;
    Handle<Image> m_pictureImage;
    Handle<Quillo::UI::PushButton> m_rewardedBtn;
    Handle<Quillo::UI::PushButton> m_fakeRvBtn;
    Handle<Quillo::UI::PushButton> m_noThanksBtn;  ///< With a CanvasGroup of its own.
    std::vector<Handle<LayoutGroup>> m_rectTransformsToRebuild;
    Dictionary<std::string, Sprite> m_pictures;  ///< By placement; an offer without one shows none.
    /// By placement: the ribbon's words for an offer whose description is empty.
    Dictionary<std::string, std::string> m_headlines;
    float m_noThanksDelay = 3.5f;  ///< Seconds after the popup has shown.
    float m_noThanksFadeDuration = 0.5f;

    static inline StaticEvent<> onAdPopupOpened;
    static inline StaticEvent<> onAdPopupClosed;

    /// Call it on the instance that OpenPopup returned.
    void Init(std::shared_ptr<IAdEvent> adEvent);

    IAdEvent* AdEvent() const { return m_adEvent.get(); }
    void SetAdEvent(std::shared_ptr<IAdEvent> adEvent);
    bool IsRewardedVideoAdPopup() const { return m_isRewardedVideoAdPopup; }
    void SetIsRewardedVideoAdPopup(bool isRewarded);
    bool HasCurrencyReward() const { return m_hasCurrencyReward; }
    void SetHasCurrencyReward(bool hasReward);
    Currency CurrencyRewarded() const { return m_currencyRewarded; }
    void SetCurrencyRewarded(Currency currency);
    bool IsFreeRVAdPopup() const { return m_isFreeRVAdPopup; }

    bool IsClosable() const override;
    void ForceRebuildLayouts();
    /// Leaves the screen above `bottom` (canvas pixels from the bottom) to the opener, who shows something there over
    /// a dimmer of its own: the card comes down as far as it must and the popup's dimmer stays off, until it closes.
    void KeepClearAbove(float bottom);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Routine ShowPopupCR(float delay, bool instant) override;
    Routine HidePopupCR(float delay, bool instant) override;
    void OnCloseButtonPressed() override;

    void OnClickNoThanksBtn();
    void OnClickRVBtn();
    void OnClickFreeRVBtn();
    void WatchAdRV(RewardedVideoEvent result);
    void RewardedBehaviour();
    void NoThanksBehaviour();
    /// After an answer: the waiting offer, when it still holds the player, or else the close.
    void ShowWaitingOrClose();
    Quillo::UI::PushButton* ShownClaimButton() const;
    void ShowDescription(const std::string& description);
    void ReleaseBand();

    std::shared_ptr<IAdEvent> m_adEvent;  ///< Shared: a catch's offer has no other owner.
    Currency m_currencyRewarded;
    bool m_isFreeRVAdPopup = false;
    bool m_isRewardedVideoAdPopup = false;
    bool m_hasCurrencyReward = false;
    bool m_awaitsAnswer = false;     ///< None of the offer's outcomes has run yet.
    bool m_heldThePlayer = false;    ///< At the last frame.
    std::optional<Vec2> m_cardHome;  ///< Where the card stood before a band above it moved it.
    /// Came while the shown offer held the player; it is shown once that one is answered.
    std::shared_ptr<IAdEvent> m_waitingAdEvent;
};

}  // namespace Quillo::Scene::MainScene::UI
