/*
 * Implements the rows of the settings panel and a separate vibration button. The rows fall into
 * two kinds: a switch only raises its click and shows the value it is handed, while the quality
 * and volume rows act on their own clicks. Saved values are read from and written to the shared
 * GameDatas, and volumes go through SoundManager. In both cases the display is refreshed from the
 * stored value after a change.
 */
#include "game/ui/main_scene/settings/settings_elements.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/haptics.h"
#include "game/core/app/application_manager.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo {

void ClickSoundSlider::OnPointerUp(const Pointer& pointer)
{
    // Handling the release as another press moves the value to where the pointer was let go. It
    // has to come before the event, since listeners such as UpdateIcon read the slider's value.
    OnPointerDown(pointer);
    SoundManager::Instance()->PlaySound(SoundKeys::UI::ClickBtn);
    onPointerUpAction.Raise();
}

}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {
namespace {

constexpr float kSwitchTime = 0.15f;
constexpr float kFlashTime = 0.5f;
constexpr std::array kQualityNames{"LOW", "MID"};

}  // namespace

void SettingsElement::DisableBackColor() { m_backColorImg->SetEnabled(false); }

const GameConfig::GameSettings& SettingsElement::gameConfig() { return ApplicationManager::Config().game; }
const GameAssets& SettingsElement::gameAssets() { return ApplicationManager::Assets(); }
GameDatas& SettingsElement::gameData() { return ApplicationManager::Datas(); }

void SettingsRadialElement::OnCreate() { m_pushButton->onClick.Add(this, &SettingsRadialElement::OnClickRadial); }

void SettingsRadialElement::SetRadialValue(bool isOn, bool instant)
{
    // A switch clicked again in mid-slide drops the old sequence, so two tweens never pull the dot
    // at once. isOn then serves as an index: false gives x = -40, true gives x = 40.
    m_seq.Kill();
    m_seq =
        Tweens::Sequence(this)
            .Append(Tweens::LocalMove(m_DotRectTfm, Axis::X, dotXLocalPoses[isOn], kSwitchTime).SetEase(Ease::Linear))
            .Join(Tweens::Tint(m_radialBackColorImg, isOn ? GREEN : BACKDARKBLUE, kSwitchTime).SetEase(Ease::Linear));
    if (instant)
        m_seq.Complete();
    if (m_icon)
        m_icon->m_sprite = m_offOnSpriteArray[isOn];
}

void SettingsEnumElement::OnCreate()
{
    // These point to virtual methods, so the click reaches the subclass's override and a subclass
    // need not add its own listeners.
    m_pushButtonArray[0]->onClick.Add(this, &SettingsEnumElement::OnClickLeft);
    m_pushButtonArray[1]->onClick.Add(this, &SettingsEnumElement::OnClickRight);
}

void SettingsEnumElement::AnimateBackColor()
{
    // Restarting from full green makes each of several quick clicks flash, instead of blending
    // into the fade already running.
    m_backColorTween.Kill();
    m_enumBackColorImg->m_color = GREEN;
    m_backColorTween = Tweens::Tint(m_enumBackColorImg, BACKDARKBLUE, kFlashTime).SetEase(Ease::Linear);
}

void SettingsQualityChooseElement::OnEnable()
{
    // Either effect is enough to count as MID: shadows off with post-processing on still shows
    // MID. Passing true afterwards only writes the label, so opening the panel changes nothing in
    // the save.
    m_currentEnumIndex = gameData().enableShadow() || gameData().enablePostProcessing() ? MID : LOW;
    ApplyNewIndex(true);
}

void SettingsQualityChooseElement::Step(int direction)
{
    // The index wraps, as it must stay within kQualityNames: left from LOW asks for Mod(-1, 2),
    // which is MID, where a plain % would give -1.
    m_currentEnumIndex = Helpers::Utils::Mod(m_currentEnumIndex + direction, COUNT);
    ApplyNewIndex(false);
}

void SettingsQualityChooseElement::ApplyNewIndex(bool isInit)
{
    if (!isInit) {
        AnimateBackColor();
        gameData().enableShadow.Set(m_currentEnumIndex != LOW);
        // Both choices store false here, so after a click it is the shadow setting alone that
        // tells MID from LOW.
        gameData().enablePostProcessing.Set(false);
    }
    m_valueText->SetText(kQualityNames[m_currentEnumIndex]);
}

void SettingsSoundSliderElement::OnCreate()
{
    m_slider->onValueChanged.Add(this, &SettingsSoundSliderElement::OnSliderChanged);
    m_slider->onPointerUpAction.Add(this, &SettingsSoundSliderElement::UpdateIcon);
    pushButton->onClick.Add(this, &SettingsSoundSliderElement::OnClickMuteBtn);
}

float SettingsSoundSliderElement::TrackVolume() const
{
    const auto& settings = SoundManager::Instance()->settingsInfo;
    // Without sound settings the track counts as being at full volume, so it shows as not muted.
    return settings ? settings->GetTrackVolume(m_track) : 1;
}

void SettingsSoundSliderElement::UpdateSliderValue()
{
    m_slider->SetValue(TrackVolume());
    UpdateIcon();
}

void SettingsSoundSliderElement::UpdateIcon()
{
    // The comparison is strict: with m_muteValue at 0.01, a volume of exactly 0.01 gets the "off"
    // sprite.
    m_icon->m_sprite = m_offOnSpriteArray[m_slider->Value() > m_muteValue];
}
void SettingsSoundSliderElement::OnSliderChanged(float value)
{
    SoundManager::Instance()->SetVolumeTrack(m_track, value);
}

void SettingsSoundSliderElement::OnClickMuteBtn()
{
    if (TrackVolume() > m_muteValue)
        SoundManager::Instance()->MuteTrack(m_track);
    else
        SoundManager::Instance()->UnmuteTrack(m_track);
    // The slider is set again from the track's volume, because muting and unmuting change it
    // behind the slider's back.
    UpdateSliderValue();
}

void VibrateButton::OnCreate() { m_pushButton->onClick.Add(this, &VibrateButton::OnVibrateButtonClick); }
void VibrateButton::OnEnable() { GameDatas::WhenInitialized({this, &VibrateButton::ShowState}); }

void VibrateButton::ShowState()
{
    m_image->m_sprite = ApplicationManager::Datas().isVibrationActive() ? m_vibration : m_noVibration;
}

void VibrateButton::OnVibrateButtonClick()
{
    // The toggle comes first, because ShowState picks its sprite from the saved value.
    ToggleVibration();
    HapticPlayer::PlayGlobalHaptic(HapticType::MediumImpact, true);
    ShowState();
}

void ToggleVibration()
{
    SavedValue<bool>& setting = ApplicationManager::Datas().isVibrationActive;
    setting.Set(!setting());
    // The setting is read again after Set, so the device gets the new value and not the one before
    // the flip.
    Platform::Current().haptics.SetEnabled(setting());
}

}  // namespace Quillo::Scene::MainScene::UI
