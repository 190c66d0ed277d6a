#pragma once

#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "game/core/app/rewarded_video_event.h"
#include "game/ui/main_scene/upgrades/tutorial_finger.h"

namespace Quillo {
class AUpgradableDisplay;
class Image;
class IUpgradable;
class Label;
}  // namespace Quillo

namespace Quillo::UI {
class ProgressBar;
class PushButton;
}  // namespace Quillo::UI

namespace Quillo::Scene::MainScene::UI {

class MainSceneUIManager;

/// One row of the upgrade popup: a line's picture, value and progress, bought for cash or else for a video.
class GameUpgrade final : public Component {
public:
    Handle<Quillo::UI::PushButton> m_rvUpgradeButton;
    Handle<Quillo::UI::PushButton> m_moneyUpgradeButton;
    Handle<Transform> m_displayTFM;  ///< Holds the line's picture.
    Handle<Label> m_statsUpgrade;
    Handle<Quillo::UI::ProgressBar> m_progressBar;
    std::vector<Handle<Component>> m_componentsToDisable;  ///< Enabled while the line has levels left.
    float m_textSizeWhenUpgradeLeft = 0;
    float m_textSizeWhenNoUpgradeLeft = 0;
    Handle<Object> m_blockClickGO;  ///< Optional.

    /// A purchase has been paid for.
    static inline StaticEvent<IUpgradable&> onUpgradeRequested;

    void SetUIManager(MainSceneUIManager& manager);
    /// Replaces the picture.
    void InitUpgradableDisplay(const Template<AUpgradableDisplay>& display, IUpgradable& upgradable, int index);
    void Reset();
    void ComputeLevel(int progress);
    /// `canUpgrade` is false for a line that has finished the common level, and waits for the others.
    void SetUpgradeProgress(int progress, bool canUpgrade);
    void RefreshButtonStatus();
    void Upgrade();

    /// Darkens everything but the buy button, and points at it.
    void CreateTutoAnimation();
    void HideTuto();

    bool NeedToUnlock() const { return m_needToUnlock; }
    bool UpgradeLeft() const { return m_upgradeLeft; }
    uint64_t UpgradePrice() const { return m_upgradePrice; }
    int UpgradeLevel() const { return m_upgradeLevel; }
    int CurrentLevelProgress() const { return m_currentLevelProgress; }
    int CurrentLevelThreshold() const { return m_currentLevelThreshold; }
    bool CanClick() const;
    void SetCanClick(bool canClick);

private:
    void OnCreate() override;
    void OnDisable() override;

    bool IsForSale() const { return m_upgradable && (m_needToUnlock || (m_upgradeLeft && m_canUpgrade)); }
    bool CanPay() const;
    void SetUpgradeLeft(bool upgradeLeft);
    void SetUpgradePrice(uint64_t price);
    void ShowProgress(int progress);
    void ShowValue(int progress);
    void OnClickMoneyUpgradeBtn();
    void OnClickRVUpgradeBtn();
    void GameUpgradeRV(RewardedVideoEvent result);

    Handle<IUpgradable> m_upgradable;
    Handle<AUpgradableDisplay> m_upgradableDisplay;
    Handle<MainSceneUIManager> m_UIManager;
    Handle<Image> m_modalImg;
    Tween m_modalTween;
    TutorialFinger m_finger;
    uint64_t m_upgradePrice = 0;
    int m_upgradeLevel = 0;
    int m_currentLevelProgress = 0;
    int m_currentLevelThreshold = 0;
    bool m_needToUnlock = false;
    bool m_upgradeLeft = false;
    bool m_canUpgrade = false;
};

}  // namespace Quillo::Scene::MainScene::UI
