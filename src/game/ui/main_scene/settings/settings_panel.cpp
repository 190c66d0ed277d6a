/*
 * Runs the settings panel: it wires the buttons once on creation, and announces opening and
 * closing with an event and a sound. Switches() is the one table that ties each on/off row to its
 * saved setting. Init walks it to show the values, OnCreate to add the click listeners, and
 * OnClickSwitch uses an entry to flip the setting. The quality and volume rows handle their own
 * clicks.
 */
#include "game/ui/main_scene/settings/settings_panel.h"

#include "engine/canvas/label.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/device.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

const GameConfig::ApplicationConfig& AppConfig() { return ApplicationManager::Config().application; }

}  // namespace

void SettingsPanel::OnCreate()
{
    AUIPanel::OnCreate();
    m_versionText->SetText(AppConfig().buildInfos.PrintableBuildInfos());
    // Rows 1, 3, 5 and so on lose their backing, which leaves stripes that begin with the top row.
    for (size_t row = 1; row < m_elementArray.size(); row += 2)
        m_elementArray[row]->DisableBackColor();

    // Each entry is captured by value: the array is a temporary that dies with the loop, while the
    // listeners live on.
    for (const Switch& each : Switches())
        each.row->onClick.Add(this, [this, each] { OnClickSwitch(each); });
    m_closeBtn->onClick.Add(this, &SettingsPanel::OnClickCloseBtn);
    m_privacyBtn->onClick.Add(this, [] { Platform::Current().device.OpenAddress(AppConfig().privacyUrl); });
    m_termsOfServiceBtn->onClick.Add(this, [] { Platform::Current().device.OpenAddress(AppConfig().tosUrl); });
    m_reloadLevelBtn->onClick.Add(this, &SettingsPanel::OnClickReloadLevel);
}

void SettingsPanel::OnEnable()
{
    onSettingsPanelOpened.Raise();
    SoundManager::Instance()->PlaySound(SoundKeys::UI::SwooshOpen);
}

void SettingsPanel::OnDisable()
{
    onSettingsPanelClosed.Raise();
    SoundManager::Instance()->PlaySound(SoundKeys::UI::SwooshClose);
}

void SettingsPanel::Init()
{
    GameDatas& datas = ApplicationManager::Datas();
    // The brackets around datas.*setting are needed, since a call binds tighter than .* does. The
    // quality row is absent from Init because it reads its value in its own OnEnable.
    for (const auto& [row, setting] : Switches())
        row->SetRadialValue((datas.*setting)(), false);
    m_musicSlider->UpdateSliderValue();
    m_sfxSlider->UpdateSliderValue();
}

std::array<SettingsPanel::Switch, 6> SettingsPanel::Switches() const
{
    // A new on/off row needs an entry here and a larger array size in both the declaration and the
    // definition.
    return {{{m_vibrationElement, &GameDatas::isVibrationActive},
             {m_joystickVisibilityElement, &GameDatas::isJoystickVisible},
             {m_joystickTypeElement, &GameDatas::joystickIsDynamic},
             {m_stackingElement, &GameDatas::isStackingVisible},
             {m_notificationElement, &GameDatas::enableNotifications},
             {m_fpsCounterElement, &GameDatas::isFPSCounterVisible}}};
}

void SettingsPanel::OnClickSwitch(Switch clicked)
{
    SavedValue<bool>& setting = ApplicationManager::Datas().*clicked.setting;
    // Vibration takes its own path because the device's switch must change along with the saved
    // value. The reference taken above then yields the flipped value for the row on either path.
    if (clicked.row == m_vibrationElement)
        ToggleVibration();
    else
        setting.Set(!setting());
    clicked.row->SetRadialValue(setting(), false);
}

void SettingsPanel::OnClickCloseBtn() { UIManager().Back(); }

void SettingsPanel::OnClickReloadLevel()
{
    // The panel is closed before the current world is entered again.
    OnClickCloseBtn();
    GameManager::Instance()->GoToWorld(ApplicationManager::Datas().currentWorldIndex(), false);
}

}  // namespace Quillo::Scene::MainScene::UI
