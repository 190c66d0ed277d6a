#pragma once

#include "game/activities/buffs/buff.h"
#include "game/ui/ui_panel.h"

#include <string>

namespace Quillo {
class CanvasGroup;
class CityTransitionBanner;
class UpgradableElement;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

class BuffDisplay;
class MainSceneUIManager;

/// The heads-up display, and the root of the main scene's panels. It turns what happens in the game into its
/// displays, panels and popups.
class GamePanel final : public Quillo::UI::AUIPanel {
public:
    Handle<CanvasGroup> m_gamePanelGroup;
    Handle<Quillo::UI::PushButton> m_settingsBtn;
    Handle<Quillo::UI::PushButton> m_achievementBtn;
    Handle<Quillo::UI::PushButton> m_homeBtn;
    Handle<BuffDisplay> m_speedBuffDisplay;
    Handle<BuffDisplay> m_moneyBuffDisplay;
    Handle<BuffDisplay> m_taskBuffDisplay;
    Handle<CityTransitionBanner> m_cityTransition;

    MainSceneUIManager& UIManager() const;

    /// Null for a value that is no buff.
    Transform* GetBuffTransform(BuffType type) const;

    /// The back key never leaves the game.
    bool OnBackAction() override { return false; }

    void UpdateAchievementNotification();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Subscribe();
    void WireButtons();
    BuffDisplay* SlotOf(BuffType type) const;

    void OnShowBuff(BuffType type, bool autoUse);
    void OnHideBuff(BuffType type);
    void OnUpdateBuff(BuffType type, bool autoUse);
    void OnBuffTick(const Buff& buff);
    void OnBuffAvailabilityChange(BuffType type, bool available);
    void OnChangeCity(const std::string& city, int gang);
    void OpenUpgradePopup(UpgradableElement& element);
    void HideUpgradePopup();

    void OnClickSettingsBtn();
    void OnClickAchievementBtn();
    void OnClickHomeBtn();
    void OnClickVehicleBtn();

    bool m_upgradePopupShowed = false;
};

}  // namespace Quillo::Scene::MainScene::UI
