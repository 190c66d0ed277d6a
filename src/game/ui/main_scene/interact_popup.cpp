/*
 * Puts one zone's event on screen and carries the player's acceptance through to its effect. Init
 * and Refresh hand the event to SetInteractEvent, which builds its content and picks the buttons.
 * A plain or free click leads straight to Interact, while the rewarded one goes through a video
 * whose result comes back in WatchAdRV. These paths share m_interactEvent, which may be replaced
 * while Interact runs the effect, and the CanClick lock that the three click handlers test first.
 */
#include "game/ui/main_scene/interact_popup.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/activities/interactions/interact_ui.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/activities/offers/free_rewarded_use.h"
#include "game/characters/player/player_character.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/app/main_scene_manager.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/tiles/tilemap_utilities.h"

#include <utility>

namespace Quillo::Scene::MainScene::UI {
namespace {

/// Where the zone's interaction happens, for whoever counts it.
Int2 PlayerTile()
{
    const Handle<PlayerCharacter> player = GameManager::Player();
    return TilemapUtilities::WorldPosToTilePos(player ? player->GetTransform().Position() : Vec3());
}

}  // namespace

using Quillo::UI::PushButton;

void InteractPopup::OnCreate()
{
    AFadingPopup::OnCreate();
    m_normalBtn->onClick.Add(this, &InteractPopup::OnClickNormalBtn);
    m_rewardedBtn->onClick.Add(this, &InteractPopup::OnClickRVBtn);
    m_fakeRvBtn->onClick.Add(this, &InteractPopup::OnClickFreeRVBtn);
    // The zones of the world left behind are gone, and so is what they offered.
    GameManager::onWorldChange.Add(this, [this] {
        // The world can change while the popup is hidden, and then there is nothing to close.
        if (GetObject().IsActive())
            Close(0, false);
    });
}

void InteractPopup::OnEnable()
{
    AFadingPopup::OnEnable();
    onInteractPopupOpened.Raise();
}

void InteractPopup::OnDisable()
{
    AFadingPopup::OnDisable();
    DestroyCustomContent();
    onInteractPopupClosed.Raise();
}

void InteractPopup::OnUpdate()
{
    // The zone that offered the event was destroyed while it showed: nobody is there to act on it.
    if (m_interactEvent && !m_interactEvent->Owner()) {
        // Dropped before closing, so that the test above fails on the next frames and Close is
        // asked for once, not on each frame of the fade.
        m_interactEvent = nullptr;
        Close(0, false);
    }
}

// Takes even the event shown last: OnDisable destroys its content without clearing
// m_interactEvent, so everything is built again. The event must not be null, since
// SetInteractEvent dereferences it.
void InteractPopup::Init(std::shared_ptr<IInteractEvent> interactEvent)
{
    SetCanClick(true);
    SetInteractEvent(std::move(interactEvent));
}

void InteractPopup::Refresh(std::shared_ptr<IInteractEvent> interactEvent)
{
    // The same event again must neither rebuild its content nor lift the click lock while a video
    // plays.
    if (interactEvent == m_interactEvent)
        return;
    SetCanClick(true);
    SetInteractEvent(std::move(interactEvent));
}

void InteractPopup::SetInteractEvent(std::shared_ptr<IInteractEvent> interactEvent)
{
    // Stored first, because the custom content and the button choice below both work from the
    // member.
    m_interactEvent = std::move(interactEvent);
    IInteractEvent& event = *m_interactEvent;
    if (event.UseInteractDefaultBtn()) {
        // Hidden buttons get the icons too: after an interaction the visible button can change
        // without the icons being set again.
        for (PushButton* button : {m_normalBtn.Get(), m_fakeRvBtn.Get(), m_rewardedBtn.Get()}) {
            button->SetIcon(event.GetSpriteIcon());
            button->SetOutlineIcon(event.GetSpriteIconOutline());
        }
    }
    if (m_closeButton)
        m_closeButton->GetObject().SetActive(event.IsClosable());

    DestroyCustomContent();
    if (event.UseCustomUI()) {
        // An event that asks for its own content but has none shows the default buttons alone.
        if (const Template<InteractUI> content = event.GetInteractCustomUI()) {
            m_interactUI = &content.Instantiate(&m_interactUIContainer->GetTransform());
            m_interactUI->Init(m_interactEvent, *this);
        }
    }
    SetIsRewardedVideoInteractPopup(event.NeedsRewardedToInteract());
}

void InteractPopup::SetIsRewardedVideoInteractPopup(bool isRewarded)
{
    m_isRewardedVideoInteractPopup = isRewarded;
    const IInteractEvent& event = *m_interactEvent;
    // Free takes a rewarded event that uses the free system, and then either a free use available
    // under its name or an objective asking at the player's tile. Such an event shows the fake
    // button alone; a rewarded event that fails the test shows the rewarded one, and an event
    // without a video the normal one. With the default buttons off none of them shows, yet both
    // flags are still set.
    m_isFreeRVInteractPopup = isRewarded && event.UseFreeRVSystem() &&
                              (FreeRewardedUse::IsAvailable(event.GetInteractBtnEventName()) ||
                               ObjectiveManager::AsksForInteractionAt(PlayerTile()));
    const bool defaultButtons = event.UseInteractDefaultBtn();
    m_rewardedBtn->GetObject().SetActive(defaultButtons && isRewarded && !m_isFreeRVInteractPopup);
    m_fakeRvBtn->GetObject().SetActive(defaultButtons && m_isFreeRVInteractPopup);
    m_normalBtn->GetObject().SetActive(defaultButtons && !isRewarded);
}

void InteractPopup::DestroyCustomContent()
{
    if (InteractUI* content = m_interactUI.Get())
        content->GetObject().Destroy();
    m_interactUI = nullptr;
}

void InteractPopup::Interact()
{
    // The event is held here for the effect's length: it may close this popup or destroy its zone.
    const std::shared_ptr<IInteractEvent> event = m_interactEvent;
    // The player's tile is worked out only when somebody listens.
    if (onInteract.Count() != 0)
        onInteract.Raise(PlayerTile());
    event->InteractBehaviour();
    if (event->CloseOnInteract()) {
        Close(0, false);
        return;
    }
    // The effect may have put another event in the popup, whose buttons SetInteractEvent has
    // already chosen.
    if (event == m_interactEvent)
        SetIsRewardedVideoInteractPopup(event->NeedsRewardedToInteract());
    SetCanClick(true);
}

void InteractPopup::OnClickNormalBtn()
{
    if (!CanClick())
        return;
    // Locked before the effect runs, so that a second click cannot run it twice.
    SetCanClick(false);
    // Sent before Interact, while m_interactEvent is still the event that was clicked.
    AnalyticsManager::SendEvent("Interact", {{"Interact_Name", m_interactEvent->GetInteractBtnEventName()}});
    Interact();
}

void InteractPopup::OnClickFreeRVBtn()
{
    if (!CanClick())
        return;
    // Spend comes before Interact, because Interact may end by choosing the buttons again, which
    // asks IsAvailable about this same name.
    const std::string name = m_interactEvent->GetInteractBtnEventName();
    if (m_interactEvent->AutoValidFreeRewarded())
        FreeRewardedUse::Spend(name);
    else
        AnalyticsManager::SendEvent("Fake_RV", {{"RV_Name", name}});
    Interact();
}

void InteractPopup::OnClickRVBtn()
{
    if (!CanClick())
        return;
    // The lock lasts as long as the video. WatchAdRV lifts it whatever the result; without a scene
    // or a video no result will come, so it is lifted below.
    SetCanClick(false);
    MainSceneManager* scene = UIManager().SceneManager();
    if (!scene ||
        !scene->ShowRewardedVideo({this, &InteractPopup::WatchAdRV}, m_interactEvent->GetInteractBtnEventName()))
        SetCanClick(true);
}

void InteractPopup::WatchAdRV(RewardedVideoEvent result)
{
    // The zone may have gone during the video; then nothing is owed to anybody.
    if (result == RewardedVideoEvent::Rewarded && m_interactEvent && m_interactEvent->Owner())
        Interact();
    SetCanClick(true);
}

Routine InteractPopup::ShowPopupCR(float delay, bool instant)
{
    co_await SwitchCR(true, delay, instant);
    OnShowFinished();
}

Routine InteractPopup::HidePopupCR(float delay, bool instant)
{
    co_await SwitchCR(false, delay, instant);
    OnHideFinished();
}

Routine InteractPopup::SwitchCR(bool shows, float delay, bool instant)
{
    // Silent, unlike the other popups: it comes and goes as the player walks about.
    SetCanClick(false);
    if (delay != 0)
        co_await Seconds(delay);
    // Set after the delay but before the fade, so a popup on its way out stops catching touches
    // while it can still be seen.
    m_canvasGroup->m_isInteractable = shows;
    m_canvasGroup->m_blocksPointer = shows;
    co_await FadeCR(shows, instant);
}

}  // namespace Quillo::Scene::MainScene::UI
