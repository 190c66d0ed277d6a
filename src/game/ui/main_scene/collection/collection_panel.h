#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "game/core/app/rewarded_video_event.h"
#include "game/ui/main_scene/collection/collection_content.h"
#include "game/ui/ui_panel.h"

#include <span>

namespace Quillo {
class LayoutGroup;
class PagePointManager;
class ParticleEmitter;
class PlayerCharacter;
class SkinBtn;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

/// The store of a collection point: a paged grid of items by rarity, the item tapped worn by the player as a
/// preview, and its action below: buy it, unlock it by videos, read its mission, or wear it once owned. A shop
/// camera shows the player meanwhile, turned to face it, with the joystick stopped and his stack put away.
class CollectionPanel final : public Quillo::UI::AUIPanel {
public:
    using CollectionContentPerType = UI::CollectionContentPerType;

    Handle<ParticleEmitter> m_equipPS;
    Template<SkinBtn> m_skinBtnTemplate;
    Handle<Object> m_skinBtnParent;
    Handle<PagePointManager> m_pagePointManager;
    Handle<Quillo::UI::PushButton> m_leftArrowBtn;
    Handle<Quillo::UI::PushButton> m_rightArrowBtn;
    Handle<Quillo::UI::PushButton> m_equipBtn;
    Handle<Quillo::UI::PushButton> m_buyBtn;
    Handle<Quillo::UI::PushButton> m_freeRVBtn;
    Handle<Quillo::UI::PushButton> m_closeBtn;
    Handle<Object> m_missionDetailContainer;
    Handle<Object> m_equippedGO;
    std::vector<Handle<LayoutGroup>> m_rectTransformsToRebuild;
    int m_btnCountPerPage = 12;

    static inline StaticEvent<> onCollectionPanelOpened;
    static inline StaticEvent<> onCollectionPanelClosed;

    static constexpr std::string_view kRewardedPlacement = "Collection Panel RV Unlock";

    /// Right after the panel is opened, with the point's tables.
    void Init(std::span<const UnlockableContentInfo> tables);

    void OnClickEquip();
    void OnClickBuyBtn();
    void OnClickFreeRVBtn();
    void OnClickClose();
    void OnClickRightArrow();
    void OnClickLeftArrow();

    int CurrentPageIndex() const { return m_currentPageIndex; }
    int CurrentTypePageCount() const { return m_currentTypePageCount; }
    const std::vector<Handle<SkinBtn>>& SkinButtons() const { return m_skinBtnList; }
    SkinBtn* PreviewButton() const { return m_currentlyInPreviewBtn.Get(); }
    const UnlockableContent* PreviewContent() const { return m_currentlyInPreviewUnlockableContent; }
    bool IsBuildingPage() const { return m_pageBuild.IsRunning(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    bool OnBackAction() override;
    Routine ShowPanelCR(float delay, bool instant) override;
    void OnShowFinished() override;
    Routine HidePanelCR(float delay, bool instant) override;
    void OnHideFinished() override;

    void CreateAndShowPage(int typeIndex);
    Routine CreateSkinButtonsCR();
    void AddSkinButton(const UnlockableContent& content);
    void DestroyButtons();
    void TurnPage(int step);

    void OnClickSkinBtn(SkinBtn& button);
    void OnEquip();
    void UpdateBottomBtn();
    void ShowBuyBtn(const UnlockableContent& content);
    void ShowFreeRVBtn(const UnlockableContent& content);
    void OnRewardedVideo(RewardedVideoEvent result);
    /// The preview button is run through the unlock when `UnlockContent` says that this claim completed it.
    void ClaimPreview();

    /// Puts the equipped skin and vehicle back on the player, and ends the preview.
    void RestorePlayer();
    void ReopenInteractPopup();
    void PreviewOnPlayer(const UnlockableContent& content);
    void ShowOnlyBottom(const Handle<Object>& shown);

    std::vector<Handle<SkinBtn>> m_skinBtnList;
    Handle<SkinBtn> m_currentlyInPreviewBtn;
    const UnlockableContent* m_currentlyInPreviewUnlockableContent = nullptr;  ///< The catalogue's own entry.
    int m_currentPageIndex = 0;
    int m_currentTypeIndex = 0;
    int m_currentTypePageCount = 1;
    RoutineHandle m_pageBuild;
    std::vector<CollectionContentPerType> m_collectionContentPerTypeArray;
    Tween m_playerRotateTween;
};

}  // namespace Quillo::Scene::MainScene::UI
