/*
 * Declares the settings panel, which gathers handles to its rows and buttons and links each on/off
 * row to a saved setting through a small table. Showing the saved values is a separate step, Init,
 * apart from the creation and enabling hooks.
 */
#pragma once

#include "game/core/save/game_datas.h"
#include "game/ui/main_scene/settings/settings_elements.h"
#include "game/ui/ui_panel.h"

namespace Quillo::Scene::MainScene::UI {

/// The settings, laid over the game panel. It keeps no state: each row reads the saved one, and writes it at once.
class SettingsPanel final : public Quillo::UI::AUIPanel {
public:
    Handle<Quillo::UI::PushButton> m_closeBtn;
    Handle<Quillo::UI::PushButton> m_privacyBtn;
    Handle<Quillo::UI::PushButton> m_termsOfServiceBtn;
    Handle<Quillo::UI::PushButton> m_reloadLevelBtn;
    std::vector<Handle<SettingsElement>> m_elementArray;  ///< Every row, from the top.
    Handle<SettingsRadialElement> m_vibrationElement;
    Handle<SettingsRadialElement> m_joystickVisibilityElement;
    Handle<SettingsRadialElement> m_joystickTypeElement;
    Handle<SettingsRadialElement> m_stackingElement;
    Handle<SettingsRadialElement> m_notificationElement;
    Handle<SettingsRadialElement> m_fpsCounterElement;
    Handle<SettingsQualityChooseElement> m_qualityChooseElement;
    Handle<SettingsSoundSliderElement> m_musicSlider;
    Handle<SettingsSoundSliderElement> m_sfxSlider;
    Handle<Label> m_versionText;

    static inline StaticEvent<> onSettingsPanelOpened;
    static inline StaticEvent<> onSettingsPanelClosed;

    // Brings the switches and volume sliders in line with the saved values. Neither OnCreate nor
    // OnEnable calls it, so whoever opens the panel has to.
    void Init();

private:
    struct Switch {
        Handle<SettingsRadialElement> row;
        // A pointer to member names the setting without holding a GameDatas, so the table can be
        // built without touching the save.
        SavedValue<bool> GameDatas::* setting;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::array<Switch, 6> Switches() const;
    void OnClickSwitch(Switch clicked);
    void OnClickCloseBtn();
    void OnClickReloadLevel();
};

}  // namespace Quillo::Scene::MainScene::UI
