/*
 * Shows one offer at a time and runs its claim or its decline. Init() takes the offer and fills
 * the card from it, the buttons lead to RewardedBehaviour() or NoThanksBehaviour(), and both end
 * in ShowWaitingOrClose(). While an unanswered offer holds the player, one newcomer is parked in
 * m_waitingAdEvent and gets its turn after the answer. OnUpdate() watches for a player who is let
 * go without an answer. Enabling and disabling the popup hide and restore the game's interface
 * around it.
 */
#include "game/ui/main_scene/ad_popup.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "game/activities/offers/ad_event.h"
#include "game/activities/offers/free_rewarded_use.h"
#include "game/characters/input/input_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/main_scene_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/helpers/math_helper.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"

#include <utility>

namespace Quillo::Scene::MainScene::UI {

using InputControllers::InputManager;
using Quillo::UI::PushButton;

void AdPopup::OnCreate()
{
    AFadingPopup::OnCreate();
    m_noThanksBtn->onClick.Add(this, &AdPopup::OnClickNoThanksBtn);
    m_rewardedBtn->onClick.Add(this, &AdPopup::OnClickRVBtn);
    m_fakeRvBtn->onClick.Add(this, &AdPopup::OnClickFreeRVBtn);
}

void AdPopup::OnEnable()
{
    AFadingPopup::OnEnable();
    UIManager().HideGameUI();
    onAdPopupOpened.Raise();
    InputManager::StopJoystickInput();
}

void AdPopup::OnDisable()
{
    AFadingPopup::OnDisable();
    // The card must be back home and its dimmer on before the next opening, whose opener may ask
    // for no band.
    ReleaseBand();
    UIManager().ShowGameUI();
    onAdPopupClosed.Raise();
}

void AdPopup::OnUpdate()
{
    const bool holds = m_adEvent && m_adEvent->HoldsThePlayer();
    // Acts on the change from held to free, not on the free state itself, since an offer that
    // never holds the player must stay open.
    if (m_heldThePlayer && !holds && m_awaitsAnswer) {
        m_awaitsAnswer = false;
        ShowWaitingOrClose();
    }
    m_heldThePlayer = holds;
}

void AdPopup::Init(std::shared_ptr<IAdEvent> adEvent)
{
    // A catch or a death gives way to no other offer: the newcomer waits for its answer.
    if (m_awaitsAnswer && m_adEvent && m_adEvent->HoldsThePlayer() && GetObject().IsActive()) {
        // There is room for one: a later newcomer replaces the one that waits.
        m_waitingAdEvent = std::move(adEvent);
        return;
    }
    SetCanClick(true);
    SetAdEvent(std::move(adEvent));
    m_awaitsAnswer = true;
    // Cleared so that the last offer's hold is not taken for a release of the new one at the next
    // frame.
    m_heldThePlayer = false;
}

void AdPopup::SetAdEvent(std::shared_ptr<IAdEvent> adEvent)
{
    // Stored first, because the helpers below read the offer from the member.
    m_adEvent = std::move(adEvent);
    const std::string placement = m_adEvent->GetAdBtnEventName();
    std::string description = m_adEvent->GetAdDescText();
    if (const std::string* headline = m_headlines.Find(placement); description.empty() && headline)
        description = *headline;
    ShowDescription(description);
    if (m_outcomeText) {
        const std::string outcome = m_adEvent->GetAdOutcomeText();
        m_outcomeText->SetText(outcome);
        m_outcomeText->GetObject().SetActive(!outcome.empty());
    }
    if (m_pictureImage) {
        const Sprite* picture = m_pictures.Find(placement);
        m_pictureImage->m_sprite = picture ? *picture : Sprite();
        m_pictureImage->GetObject().SetActive(picture != nullptr);
    }
    SetIsRewardedVideoAdPopup(m_adEvent->IsRewardedAdEvent());
    SetCurrencyRewarded(m_adEvent->GetAdCurrencyValue());
}

void AdPopup::ShowDescription(const std::string& description)
{
    // Good news wears its own colours, where the card has them.
    const bool goodNews = m_goodNewsRibbon && m_adEvent->IsGoodNews();
    // Good news falls back to the common text on a card without its own ribbon, so m_goodNewsText
    // is needed only together with that ribbon.
    Label& text = goodNews ? *m_goodNewsText : *m_descText;
    text.SetText(description);
    if (m_descRibbon)
        m_descRibbon->SetActive(!goodNews && !description.empty());
    if (m_goodNewsRibbon)
        m_goodNewsRibbon->SetActive(goodNews && !description.empty());
}

void AdPopup::SetIsRewardedVideoAdPopup(bool isRewarded)
{
    m_isRewardedVideoAdPopup = isRewarded;
    // The free claim takes the place of the video one: at most one of the two buttons shows, and
    // neither does for an offer that is not rewarded.
    m_isFreeRVAdPopup =
        isRewarded && m_adEvent->UseFreeRVSystem() && FreeRewardedUse::IsAvailable(m_adEvent->GetAdBtnEventName());
    m_rewardedBtn->GetObject().SetActive(isRewarded && !m_isFreeRVAdPopup);
    m_fakeRvBtn->GetObject().SetActive(isRewarded && m_isFreeRVAdPopup);
    m_noThanksBtn->SetText(m_adEvent->GetNoThanksBtnText());
}

void AdPopup::SetCurrencyRewarded(Currency currency)
{
    // The amount must be stored before the next call, which formats it for the buttons.
    m_currencyRewarded = currency;
    SetHasCurrencyReward(currency.amount != 0);
}

void AdPopup::SetHasCurrencyReward(bool hasReward)
{
    m_hasCurrencyReward = hasReward;
    const std::string text = hasReward
                                 ? Helpers::MathHelper::ConvertToEngineeringNotation(m_currencyRewarded.amount, 3, 3)
                                 : m_adEvent->GetAdBtnText();
    // The dictionary is consulted only for a real reward; without one the buttons show the offer's
    // own text, centred and with no icon.
    const GameAssets::CurrencyAsset* asset =
        hasReward ? &ApplicationManager::Assets().currencyAssetDictionary.At(m_currencyRewarded.type) : nullptr;
    for (PushButton* button : {m_rewardedBtn.Get(), m_fakeRvBtn.Get()}) {
        button->SetText(text);
        button->SetIcon(asset ? asset->sprite : Sprite());
        button->SetOutlineIcon(asset ? asset->outlineSprite : Sprite());
        button->SetTextAligmentOption(hasReward ? Anchor::kLeft : Anchor::kCenter);
    }
    // New texts and icons change the widths, so the listed layouts are arranged again at once.
    ForceRebuildLayouts();
}

void AdPopup::ForceRebuildLayouts()
{
    for (const Handle<LayoutGroup>& layout : m_rectTransformsToRebuild) {
        if (layout)
            layout->Arrange();
    }
}

void AdPopup::KeepClearAbove(float bottom)
{
    RectTransform& card = *m_card;
    // Only the first call records the home, so further calls may push the card lower and
    // ReleaseBand() still finds the original place.
    if (!m_cardHome)
        m_cardHome = card.AnchoredPosition();
    // The ribbon stands over the card's top edge.
    float top = card.ScreenRect().max.y;
    for (const Handle<Object>& ribbon : {m_descRibbon, m_goodNewsRibbon}) {
        if (ribbon && ribbon->IsActiveSelf())
            top = std::max(top, ribbon->Get<RectTransform>().ScreenRect().max.y);
    }
    // The card moves down by the overlap alone: a top at 1500 with a bottom of 1300 lowers it by
    // 200, and a top at 1200 leaves it where it is.
    if (top > bottom)
        card.SetAnchoredPosition(card.AnchoredPosition() - Vec2(0, top - bottom));
    if (m_dimmer)
        m_dimmer->SetActive(false);
}

void AdPopup::ReleaseBand()
{
    // The exchange empties the stored home as it restores it, so a second release moves nothing.
    if (m_cardHome)
        m_card->SetAnchoredPosition(*std::exchange(m_cardHome, std::nullopt));
    if (m_dimmer)
        m_dimmer->SetActive(true);
}

bool AdPopup::IsClosable() const { return !m_adEvent || !m_adEvent->HoldsThePlayer(); }

void AdPopup::OnCloseButtonPressed()
{
    if (IsClosable())
        Close(0, false);
}

Routine AdPopup::ShowPopupCR(float delay, bool instant)
{
    co_await BeginCR(true, delay);
    m_canvasGroup->m_isInteractable = true;
    m_noThanksBtn->GetObject().SetActive(false);
    // Made transparent while inactive, so that the later fade starts from nothing.
    m_noThanksBtn->Fade(0, 0);
    co_await FadeCR(true, instant);
    OnShowFinished();

    co_await Seconds(m_noThanksDelay);
    // Checked after the delay, and a free claim or an offer without a video never gets the decline
    // button.
    if (m_isRewardedVideoAdPopup && !m_isFreeRVAdPopup) {
        m_noThanksBtn->GetObject().SetActive(true);
        m_noThanksBtn->Fade(1, m_noThanksFadeDuration);
    }
}

Routine AdPopup::HidePopupCR(float delay, bool instant)
{
    // The camera starts back before the delay, while the joystick waits until the delayed start of
    // the hiding.
    CameraManager::ReturnToGameCamera();
    co_await BeginCR(false, delay);
    InputManager::RestartJoystickInput();
    m_canvasGroup->m_isInteractable = false;
    co_await FadeCR(false, instant);
    OnHideFinished();
}

void AdPopup::OnClickNoThanksBtn()
{
    if (!CanClick())
        return;
    SetCanClick(false);
    NoThanksBehaviour();
}

void AdPopup::OnClickRVBtn()
{
    if (!CanClick())
        return;
    // Clicks stay off while the video runs; they come back if it could not be shown or ended
    // without a reward, so the player can try again or decline.
    SetCanClick(false);
    MainSceneManager* scene = UIManager().SceneManager();
    if (!scene || !scene->ShowRewardedVideo({this, &AdPopup::WatchAdRV}, m_adEvent->GetAdBtnEventName()))
        SetCanClick(true);
}

void AdPopup::WatchAdRV(RewardedVideoEvent result)
{
    if (result == RewardedVideoEvent::Rewarded)
        RewardedBehaviour();
    else
        SetCanClick(true);
}

void AdPopup::OnClickFreeRVBtn()
{
    if (!CanClick())
        return;
    FreeRewardedUse::Spend(m_adEvent->GetAdBtnEventName());
    RewardedBehaviour();
}

void AdPopup::RewardedBehaviour()
{
    // This copy keeps the offer alive through its own outcome, even if m_adEvent is replaced
    // meanwhile.
    const std::shared_ptr<IAdEvent> offer = m_adEvent;
    // Cleared before the outcome runs, so that a player freed by it does not look to OnUpdate()
    // like one let go without an answer. Init() also needs it cleared, or it would park the next
    // offer again.
    m_awaitsAnswer = false;
    offer->RewardedBehaviour();
    ShowWaitingOrClose();
}

void AdPopup::NoThanksBehaviour()
{
    const std::shared_ptr<IAdEvent> offer = m_adEvent;
    m_awaitsAnswer = false;
    offer->NoThanksBehaviour();
    ShowWaitingOrClose();
}

void AdPopup::ShowWaitingOrClose()
{
    // Emptied in any case: a waiting offer that no longer holds the player is dropped, not kept
    // for later.
    std::shared_ptr<IAdEvent> next = std::exchange(m_waitingAdEvent, nullptr);
    if (!next || !next->HoldsThePlayer()) {
        Close(0, false);
        return;
    }
    Init(std::move(next));
    // Shown at once, as the popup passes straight from one offer to the next.
    ShowPopup(0, true);
}

}  // namespace Quillo::Scene::MainScene::UI
