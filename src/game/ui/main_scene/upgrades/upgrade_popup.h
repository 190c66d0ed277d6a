#pragma once

#include "game/ui/main_scene/fading_popup.h"
#include "game/ui/main_scene/upgrades/game_upgrade.h"
#include "game/world/currency/currency.h"
#include "game/world/trade/trade_upgradable.h"

namespace Quillo {
class LayoutGroup;
class RectTransform;
class UpgradableElement;
}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {

/// The upgrades of a trader, a warehouse or a tool zone. Its lines level up together: the common level is that of
/// the lowest. The first showing teaches the first purchase.
class UpgradePopup final : public AFadingPopup {
public:
    Handle<Label> m_upgradeTitleText;
    Handle<Image> m_upgradeImage;
    Handle<Object> m_progressContainerGO;  ///< The levels and the common bar; hidden at the last level.
    Handle<Label> m_maxLevelText;
    Handle<Label> m_baseLevelText;
    Handle<Label> m_nextLevelText;
    Handle<Quillo::UI::ProgressBar> m_progressBar;
    Handle<LayoutGroup> m_horizontalLayoutGroup;  ///< Of the rows; disabled during the tutorial.
    std::vector<Handle<GameUpgrade>> m_gameUpgrades;
    /// What it covers of the screen. While it is open, the camera keeps what it belongs to and the player above it.
    Handle<RectTransform> m_sheet;

    static inline StaticEvent<> onUpgradePopupOpened;
    static inline StaticEvent<bool> onUpgradePopupClosed;  ///< With whether anything was bought.
    /// The one that a trade line raises after its purchase.
    static inline StaticEvent<Currency::Type>& onTradeCurrencyUpgradeDone = TradeUpgradable::onTradeCurrencyUpgradeDone;

    /// Lines beyond the rows are left out, with an error.
    void Init(UpgradableElement& element);
    void RefreshProgress();
    void DoUpgrade(IUpgradable& upgradable);

    int BaseLevel() const { return m_baseLevel; }
    bool IsLevelMaxed() const { return m_isLevelMaxed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowPopupCR(float delay, bool instant) override;
    Routine HidePopupCR(float delay, bool instant) override;

    void SetBaseLevel(int level);
    Routine CelebrateLevelCR();
    void StartTutorial();
    /// The band of the screen between the sheet and the interface's boards above it, in canvas pixels.
    Rect Room() const;

    Handle<UpgradableElement> m_upgradableElement;
    TutorialFinger m_closeFinger;
    size_t m_shownRows = 0;
    int m_baseLevel = 0;
    int m_thresholdSum = 0;  ///< The purchases that the common level takes, over all rows.
    int m_progress = 0;      ///< Those of them that have been made.
    bool m_isLevelMaxed = false;
    bool m_upgradeMade = false;
};

}  // namespace Quillo::Scene::MainScene::UI
