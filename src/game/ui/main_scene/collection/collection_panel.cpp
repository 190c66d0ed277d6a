/*
 * Drives the store panel in which the player looks at, equips and claims skins. Init turns the
 * tables into pages and points the camera, and CreateAndShowPage starts a coroutine that adds one
 * button a frame. A click on a button sets the shared preview state, an item and its button, from
 * which UpdateBottomBtn picks the one control to show below. The button handle is empty while a
 * page fills or when the item is on another page, so handlers test it first. Leaving restores the
 * player's own look, and OnHideFinished clears the preview for the next opening.
 */
#include "game/ui/main_scene/collection/collection_panel.h"

#include "engine/animation/animator.h"
#include "engine/canvas/layout_group.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/app/main_scene_manager.h"
#include "game/core/helpers/math_helper.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/effects/fx_manager.h"
#include "game/ui/main_scene/collection/skin_btn.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/page_points.h"
#include "game/ui/widgets/push_button.h"
#include "game/world/currency/stack_manager.h"

#include <fmt/format.h>

namespace Quillo::Scene::MainScene::UI {
namespace {

using enum UnlockableContentType;

constexpr float kSkinShopYaw = 180;     ///< Degrees: he faces the camera.
constexpr float kVehicleShopYaw = 230;  ///< His vehicle shows its flank.
constexpr std::string_view kFreeText = "FREE";
constexpr std::string_view kShowOffTrigger = "SpinEnd";

// This and the overload below accept an empty handle, so a control that is not set is skipped.
void Show(const Handle<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void Show(const Handle<Quillo::UI::PushButton>& button, bool shown)
{
    if (button)
        button->GetObject().SetActive(shown);
}

// Lets buttons and plain objects be compared in one list by ShowOnlyBottom; an empty button gives
// an empty handle.
Handle<Object> ObjectOf(const Handle<Quillo::UI::PushButton>& button)
{
    return button ? Handle<Object>(button->GetObject()) : Handle<Object>();
}

void AllowLootColumn(bool allowed)
{
    if (MoneyTopCanvas* topBar = MoneyTopCanvas::Instance())
        topBar->SetAllowLootVisible(allowed);
}

PlayerCharacter* Player() { return GameManager::Player().Get(); }

// A single video reads just "FREE"; with three needed and one viewed it reads "FREE 1/3".
std::string RewardedText(int viewed, int needed)
{
    return needed == 1 ? std::string(kFreeText) : fmt::format("{} {}/{}", kFreeText, viewed, needed);
}

// The claims are stored by catalogue index within the item's type. A type without saved data or an
// item without an entry counts as 0.
int ClaimsOf(const UnlockableContent& content)
{
    GameDatas& datas = ApplicationManager::Datas();
    const int index = datas.GetContentIndex(content);
    const UnlockableContentData* owned =
        TryAt(datas.GetSavedDatas().unlockableContentDataList, int(content.unlockableContentType));
    const int* claims = owned ? owned->unlockedContentDictionary.Find(index) : nullptr;
    return claims ? *claims : 0;
}

}  // namespace

void CollectionPanel::OnCreate()
{
    AUIPanel::OnCreate();
    m_equipBtn->onClick.Add(this, &CollectionPanel::OnClickEquip);
    m_buyBtn->onClick.Add(this, &CollectionPanel::OnClickBuyBtn);
    m_freeRVBtn->onClick.Add(this, &CollectionPanel::OnClickFreeRVBtn);
    m_closeBtn->onClick.Add(this, &CollectionPanel::OnClickClose);
    m_rightArrowBtn->onClick.Add(this, &CollectionPanel::OnClickRightArrow);
    m_leftArrowBtn->onClick.Add(this, &CollectionPanel::OnClickLeftArrow);
    // These events belong to the SkinBtn class and not to one button, so buttons created later for
    // any page reach the panel without being wired up.
    SkinBtn::OnClickSkinBtn.Add(this, &CollectionPanel::OnClickSkinBtn);
    SkinBtn::SetCanClickAction.Add(this, &CollectionPanel::SetCanClick);
    SkinBtn::UpdateAllBtnAction.Add(this, &CollectionPanel::OnEquip);
}

// The tween turns the player, who is not part of the panel, so it is stopped explicitly.
void CollectionPanel::OnDestroy() { m_playerRotateTween.Kill(); }

// OnDisable undoes both steps, so the joystick and the carried stack come back however the panel
// is turned off.
void CollectionPanel::OnEnable()
{
    InputControllers::InputManager::StopJoystickInput();
    if (PlayerCharacter* player = Player(); player && player->m_stackManager)
        player->m_stackManager->Hide();
    onCollectionPanelOpened.Raise();
}

void CollectionPanel::OnDisable()
{
    InputControllers::InputManager::RestartJoystickInput();
    if (PlayerCharacter* player = Player(); player && player->m_stackManager)
        player->m_stackManager->Show();
    onCollectionPanelClosed.Raise();
}

// Sets up the panel for a new set of tables. The first table's type alone decides the camera and
// the way the player faces, and no table at all counts as the character skin store.
void CollectionPanel::Init(std::span<const UnlockableContentInfo> tables)
{
    m_playerRotateTween.Kill();
    const UnlockableContentType type = tables.empty() ? CHARACTER_SKIN : tables.front().unlockableContentType;
    if (PlayerCharacter* player = Player()) {
        float yaw = kSkinShopYaw;
        if (type == VEHICLE_SKIN) {
            CameraManager::ShowVehiculeShopCamera(&player->GetTransform());
            // Both flags stay set while the vehicle store is open; RestorePlayer clears them.
            player->inShopPreview = player->IsForceRiding = true;
            yaw = kVehicleShopYaw;
        } else {
            CameraManager::ShowSkinShopCamera(&player->GetTransform());
        }
        m_playerRotateTween = Tweens::Rotate(&player->GetTransform(), {0, yaw, 0}, m_showDuration);
    }

    const GameDatas& datas = ApplicationManager::Datas();
    // The page coroutine is stopped before its buttons and tables go, so it cannot add a button of
    // the old store to the new one.
    m_pageBuild.Stop();
    DestroyButtons();
    m_collectionContentPerTypeArray.clear();
    for (const UnlockableContentInfo& table : tables)
        m_collectionContentPerTypeArray.push_back(InitContent(table, m_btnCountPerPage, datas));
    // A stand-alone entry with one empty page, so that the lookups of table 0 and page 0 still
    // succeed and the page count is 1.
    if (m_collectionContentPerTypeArray.empty())
        m_collectionContentPerTypeArray.push_back({.pages = {{}}});

    m_currentPageIndex = 0;
    // A provisional state while the first page fills; UpdateBottomBtn replaces it when the last
    // button is in.
    Show(m_equipBtn, false);
    Show(m_equippedGO, true);
    Show(m_buyBtn, false);
    Show(m_freeRVBtn, false);
    Show(m_missionDetailContainer, false);
    CreateAndShowPage(0);
}

// Shows the page in m_currentPageIndex, which the caller must set first. The type index is stored
// before the coroutine starts because the coroutine reads it.
void CollectionPanel::CreateAndShowPage(int typeIndex)
{
    m_currentTypeIndex = typeIndex;
    m_currentTypePageCount = At(m_collectionContentPerTypeArray, typeIndex).pageCount;
    m_pageBuild.Stop();
    m_pageBuild = StartRoutine(CreateSkinButtonsCR());

    // Each arrow is hidden at its end of the row: on the first of three pages only the right one
    // shows.
    Show(m_leftArrowBtn, m_currentPageIndex > 0);
    Show(m_rightArrowBtn, m_currentPageIndex < m_currentTypePageCount - 1);
    m_pagePointManager->SetPageCount(m_currentTypePageCount);
    m_pagePointManager->SetPageIndex(m_currentPageIndex);
}

// Rebuilds the buttons of the current page, one a frame to spread the cost of creating them.
// IsRunning on its handle is what TurnPage uses to refuse a turn meanwhile.
Routine CollectionPanel::CreateSkinButtonsCR()
{
    const CollectionContentPerType& content = At(m_collectionContentPerTypeArray, m_currentTypeIndex);
    const GameDatas& datas = ApplicationManager::Datas();
    // Falls back to the item in use only when nothing is previewed, so a preview survives the
    // turning of pages.
    if (!m_currentlyInPreviewUnlockableContent && !datas.GetUnlockableContentArray(content.type).empty())
        m_currentlyInPreviewUnlockableContent = &datas.GetCurrentUnlockableContent(content.type);
    // The old button is about to be destroyed; AddSkinButton sets the handle again if the
    // previewed item is on this page.
    m_currentlyInPreviewBtn = {};
    DestroyButtons();

    // A copy: the panel may be opened again on other tables while the page fills.
    const CollectionContentPerType::Items page = At(content.pages, m_currentPageIndex);
    for (const UnlockableContent* item : page) {
        co_await NextFrame();
        AddSkinButton(*item);
    }
    // Waits for the whole page, since only then is it known whether the previewed item has a
    // button here.
    UpdateBottomBtn();
}

void CollectionPanel::AddSkinButton(const UnlockableContent& content)
{
    SkinBtn& button = m_skinBtnTemplate.Instantiate(m_skinBtnParent);
    button.SetButtonInfo(content);
    // The number is the button's place on the page, from 0, because the list is emptied before
    // each page.
    const std::string name = fmt::format("CollectionPanel_{}_{}Btn", m_skinBtnList.size(), NameOf(content.rarity));
    button.GetObject().SetName(name);
    button.m_pushBtn->GetObject().SetName(name);
    m_skinBtnList.emplace_back(button);
    // Comparing addresses works because pages hold the catalogue's own entries and not the table's
    // copies.
    if (&content == m_currentlyInPreviewUnlockableContent) {
        m_currentlyInPreviewBtn = button;
        button.SetHighlighted(true);
    }
}

// Tests each handle, as a button may already be gone, and empties the list so that a second call
// does nothing.
void CollectionPanel::DestroyButtons()
{
    for (const Handle<SkinBtn>& button : m_skinBtnList) {
        if (button)
            button->GetObject().Destroy();
    }
    m_skinBtnList.clear();
}

void CollectionPanel::OnClickRightArrow() { TurnPage(1); }

void CollectionPanel::OnClickLeftArrow() { TurnPage(-1); }

void CollectionPanel::TurnPage(int step)
{
    // A turn is refused while buttons are still being added, so fast clicks do not skip over
    // half-built pages.
    if (m_pageBuild.IsRunning())
        return;
    // The page count is added first because % keeps the sign of a negative number in C++. One step
    // left from page 0 of 3 gives (0 - 1 + 3) % 3 = 2.
    m_currentPageIndex = (m_currentPageIndex + step + m_currentTypePageCount) % m_currentTypePageCount;
    CreateAndShowPage(m_currentTypeIndex);
}

// Selects the clicked item, or, on a second click on the same button, drops the preview and gives
// the player his current look back.
void CollectionPanel::OnClickSkinBtn(SkinBtn& button)
{
    if (m_currentlyInPreviewBtn)
        m_currentlyInPreviewBtn->SetHighlighted(false);
    const UnlockableContent* content = button.Content();
    if (!content)
        return;

    if (&button != m_currentlyInPreviewBtn.Get()) {
        m_currentlyInPreviewUnlockableContent = content;
        PreviewOnPlayer(*content);
        m_currentlyInPreviewBtn = button;
        button.SetHighlighted(true);
    } else {
        const GameDatas& datas = ApplicationManager::Datas();
        // The item in use becomes the remembered one, so its button is highlighted when a page
        // that holds it is built next.
        m_currentlyInPreviewUnlockableContent = &datas.GetCurrentUnlockableContent(content->unlockableContentType);
        if (PlayerCharacter* player = Player()) {
            if (content->unlockableContentType == VEHICLE_SKIN)
                player->LoadDefaultVehicle();
            else if (content->unlockableContentType == CHARACTER_SKIN)
                player->LoadDefaultSkin();
        }
        // Without a button UpdateBottomBtn hides every bottom control.
        m_currentlyInPreviewBtn = {};
    }
    UpdateBottomBtn();
}

// Puts the look on the player for viewing; the type decides which asset the content is read as.
// Other types, and items without an asset, change nothing on him.
void CollectionPanel::PreviewOnPlayer(const UnlockableContent& content)
{
    PlayerCharacter* player = Player();
    if (!player || !content.contentToLoad)
        return;
    if (content.unlockableContentType == VEHICLE_SKIN)
        player->PrevVehicleSkin(content.contentToLoad.As<Vehicle>());
    else if (content.unlockableContentType == CHARACTER_SKIN)
        player->LoadSkin(content.contentToLoad.As<CharacterSkin>());
}

// An empty handle hides all five controls, because none that exists equals it.
void CollectionPanel::ShowOnlyBottom(const Handle<Object>& shown)
{
    for (const Handle<Object>& control :
         {ObjectOf(m_equipBtn), m_equippedGO, ObjectOf(m_buyBtn), ObjectOf(m_freeRVBtn), m_missionDetailContainer}) {
        Show(control, control == shown);
    }
}

// Chooses the bottom control from the previewed button. Ownership is tested before the claim type,
// so an owned item offers to be equipped however it was obtained. A rewarded item with a video
// count below 1 matches no offer and shows nothing.
void CollectionPanel::UpdateBottomBtn()
{
    const SkinBtn* button = m_currentlyInPreviewBtn.Get();
    const UnlockableContent* content = button ? button->Content() : nullptr;
    if (!content) {
        ShowOnlyBottom({});
    } else if (button->IsEquiped() && button->IsUnlocked()) {
        ShowOnlyBottom(m_equippedGO);
    } else if (button->IsUnlocked()) {
        ShowOnlyBottom(ObjectOf(m_equipBtn));
    } else if (content->claimType == ClaimType::Shop) {
        ShowBuyBtn(*content);
    } else if (content->claimType == ClaimType::RV && content->itemRVCountPrice >= 1) {
        ShowFreeRVBtn(*content);
    } else {
        ShowOnlyBottom(content->claimType == ClaimType::Mission ? m_missionDetailContainer : Handle<Object>());
    }
    // Comes last, since the visible controls and their texts have just changed and the layouts
    // depend on them.
    for (const Handle<LayoutGroup>& layout : m_rectTransformsToRebuild)
        layout->Arrange();
}

void CollectionPanel::ShowBuyBtn(const UnlockableContent& content)
{
    ShowOnlyBottom(ObjectOf(m_buyBtn));
    m_buyBtn->SetText(content.price == 0 ? std::string(kFreeText)
                                         : Helpers::MathHelper::ConvertToEngineeringNotation(content.price, 3, 3));
    // An item that costs too much keeps its button and price in view, but the button cannot be
    // pressed.
    m_buyBtn->SetInteractable(ApplicationManager::GetCurrency(Currency::Type::Soft) >= content.price);
}

// The text compares the claims recorded so far with the number of videos the item asks for.
void CollectionPanel::ShowFreeRVBtn(const UnlockableContent& content)
{
    ShowOnlyBottom(ObjectOf(m_freeRVBtn));
    m_freeRVBtn->SetText(RewardedText(ClaimsOf(content), content.itemRVCountPrice));
    m_freeRVBtn->UpdateIsAdAvailable();
    m_freeRVBtn->UpdateInteractableState();
}

void CollectionPanel::OnClickEquip()
{
    // While a page fills there is no preview button, though the old page's controls still show.
    if (m_currentlyInPreviewBtn)
        m_currentlyInPreviewBtn->EquipItem(true);
}

// Checks the balance again, because the button's state dates from the last time it was drawn.
void CollectionPanel::OnClickBuyBtn()
{
    SkinBtn* button = m_currentlyInPreviewBtn.Get();
    const UnlockableContent* content = button ? button->Content() : nullptr;
    // An item owned already would be paid for and then refused.
    if (!content || button->IsUnlocked() || ApplicationManager::GetCurrency(Currency::Type::Soft) < content->price)
        return;
    // The price is taken before the claim, which is why every condition is tested above.
    ApplicationManager::RemoveCurrency(Currency::Type::Soft, content->price, FeedbackFlags::None);
    ClaimPreview();
}

void CollectionPanel::OnClickFreeRVBtn()
{
    if (!m_currentlyInPreviewBtn)
        return;
    // In a scene with another kind of manager the cast gives null and the click does nothing.
    if (auto* scene = dynamic_cast<MainSceneManager*>(UIManager().SceneManager()))
        scene->ShowRewardedVideo({this, &CollectionPanel::OnRewardedVideo}, kRewardedPlacement);
}

// Arrives when the video has ended, which can be after the page or the preview has changed, so the
// preview is tested again here and not only at the click.
void CollectionPanel::OnRewardedVideo(RewardedVideoEvent result)
{
    // The end of a video gives the joystick back, but the store still holds the player.
    if (GetObject().IsActive())
        InputControllers::InputManager::StopJoystickInput();
    if (result != RewardedVideoEvent::Rewarded || !m_currentlyInPreviewBtn || m_currentlyInPreviewBtn->IsUnlocked())
        return;
    ClaimPreview();
    // Refreshes the count on the button when one video was not enough to unlock the item.
    UpdateBottomBtn();
}

// Requires a previewed button with content; both callers make sure of the button first. The
// particles restart on every claim, while the unlocking effect runs only if UnlockContent returns
// true.
void CollectionPanel::ClaimPreview()
{
    if (m_equipPS)
        m_equipPS->Restart();
    SkinBtn& button = *m_currentlyInPreviewBtn;
    if (ApplicationManager::Datas().UnlockContent(*button.Content())) {
        // Keeps further clicks out during the unlocking effect. Buttons can switch them on again
        // through SetCanClickAction.
        SetCanClick(false);
        button.UnlockFxAndEquipNewItem();
    }
}

// Called through the buttons' shared update event. Smoke and the show-off animation are kept for
// character skins, but the bottom controls are refreshed for every type.
void CollectionPanel::OnEquip()
{
    if (m_equipPS)
        m_equipPS->Restart();
    const SkinBtn* button = m_currentlyInPreviewBtn.Get();
    PlayerCharacter* player = Player();
    if (player && button && button->Content() && button->Content()->unlockableContentType == CHARACTER_SKIN) {
        FXManager::SpawnSmoke(player->GetTransform().Position());
        player->GetAnimator().SetTrigger(kShowOffTrigger);
    }
    UpdateBottomBtn();
}

// Replaces whatever was being previewed with the player's default skin and vehicle, and lifts the
// flags that Init sets for the vehicle store. It does not look at which store was open.
void CollectionPanel::RestorePlayer()
{
    PlayerCharacter* player = Player();
    if (!player)
        return;
    player->LoadDefaultSkin();
    player->inShopPreview = false;
    player->IsForceRiding = false;
    player->LoadDefaultVehicle();
}

void CollectionPanel::ReopenInteractPopup() { UIManager().OpenPopup<InteractPopup>(); }

// The close button and OnBackAction both restore the player and reopen the popup; this one also
// has to ask the UI manager to go back.
void CollectionPanel::OnClickClose()
{
    RestorePlayer();
    UIManager().Back();
    ReopenInteractPopup();
}

bool CollectionPanel::OnBackAction()
{
    RestorePlayer();
    ReopenInteractPopup();
    return AUIPanel::OnBackAction();
}

// Clicks are allowed only in OnShowFinished, after the opening animation. A zero delay or an
// instant show skips its wait altogether.
Routine CollectionPanel::ShowPanelCR(float delay, bool instant)
{
    if (delay != 0)
        co_await Seconds(delay);
    AllowLootColumn(false);
    SetContainerVisible(true, instant);
    if (!instant)
        co_await Seconds(m_showDuration);
    OnShowFinished();
}

void CollectionPanel::OnShowFinished() { SetCanClick(true); }

Routine CollectionPanel::HidePanelCR(float delay, bool instant)
{
    // Switched off before the delay, so nothing can be bought or equipped while the panel is on
    // its way out.
    SetCanClick(false);
    if (delay != 0)
        co_await Seconds(delay);
    AllowLootColumn(true);
    CameraManager::ReturnToGameCamera();
    // The player may still be turning towards the shop camera if the panel is closed early.
    m_playerRotateTween.Kill();
    SetContainerVisible(false, instant);
    if (!instant)
        co_await Seconds(m_hideDuration);
    OnHideFinished();
}

// Drops the preview, so the next opening starts from the item in use. The buttons live on until
// here because they stay visible during the closing animation.
void CollectionPanel::OnHideFinished()
{
    AUIPanel::OnHideFinished();
    if (m_currentlyInPreviewBtn)
        m_currentlyInPreviewBtn->SetHighlighted(false);
    m_currentlyInPreviewBtn = {};
    m_currentlyInPreviewUnlockableContent = nullptr;
    // Stopped before the buttons are destroyed, or a page still filling would go on adding some to
    // the hidden panel.
    m_pageBuild.Stop();
    DestroyButtons();
}

}  // namespace Quillo::Scene::MainScene::UI
