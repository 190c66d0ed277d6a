#pragma once

#include "engine/base/event.h"
#include "engine/canvas/slider.h"
#include "engine/motion/tween.h"
#include "engine/render/texture.h"
#include "game/core/config/game_config.h"
#include "game/presentation/sound/sound_tracks.h"

namespace Quillo {

class GameDatas;
class Label;
struct GameAssets;

namespace UI {
class PushButton;
}

/// A slider that clicks when it is let go, and takes its value from where that happened.
class ClickSoundSlider final : public Slider {
public:
    Event<> onPointerUpAction;

    void OnPointerUp(const Pointer& pointer) override;
};

}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {

/// A row of the settings.
class SettingsElement : public Component {
public:
    static constexpr Color GREEN{0.2f, 0.8f, 0.3f, 1};
    static constexpr Color BACKDARKBLUE{0.15f, 0.2f, 0.4f, 1};

    Handle<Image> m_backColorImg;

    void DisableBackColor();

protected:
    static const GameConfig::GameSettings& gameConfig();
    static const GameAssets& gameAssets();
    static GameDatas& gameData();
};

/// A switch. It only shows a value; the panel decides what a click does.
class SettingsRadialElement final : public SettingsElement {
public:
    Handle<Transform> m_DotRectTfm;
    Handle<Image> m_radialBackColorImg;
    Handle<Image> m_icon;  ///< Optional.
    std::array<Sprite, 2> m_offOnSpriteArray;
    Handle<Quillo::UI::PushButton> m_pushButton;
    Vec2 dotXLocalPoses{-40, 40};  ///< When off and when on, in canvas pixels.

    Event<> onClick;

    void SetRadialValue(bool isOn, bool instant);
    void OnClickRadial() { onClick.Raise(); }

private:
    void OnCreate() override;

    Tween m_seq;
};

/// A value between two arrows.
class SettingsEnumElement : public SettingsElement {
public:
    Handle<Image> m_enumBackColorImg;
    std::array<Handle<Quillo::UI::PushButton>, 2> m_pushButtonArray;  ///< Left and right.
    Handle<Label> m_valueText;

    void AnimateBackColor();

protected:
    void OnCreate() override;
    virtual void OnClickLeft() {}
    virtual void OnClickRight() {}

    int m_currentEnumIndex = 0;

private:
    Tween m_backColorTween;
};

class SettingsQualityChooseElement final : public SettingsEnumElement {
public:
    enum QualitySettings { LOW, MID, COUNT };

    /// Shows the choice and, unless it is only being read back, stores it.
    void ApplyNewIndex(bool isInit);

private:
    void OnEnable() override;
    void OnClickLeft() override { Step(-1); }
    void OnClickRight() override { Step(1); }
    void Step(int direction);
};

/// The volume of one track, with its mute button.
class SettingsSoundSliderElement final : public SettingsElement {
public:
    SoundManagerTracks m_track = SoundManagerTracks::Sfx;
    Handle<ClickSoundSlider> m_slider;
    Handle<Image> m_icon;
    std::array<Sprite, 2> m_offOnSpriteArray;
    float m_muteValue = 0.01f;  ///< A volume up to this shows as muted.
    Handle<Quillo::UI::PushButton> pushButton;

    void UpdateSliderValue();
    void UpdateIcon();
    void OnSliderChanged(float value);
    void OnClickMuteBtn();

private:
    void OnCreate() override;
    float TrackVolume() const;
};

/// Switches the vibration from outside the settings' rows.
class VibrateButton final : public Component {
public:
    Sprite m_vibration;
    Sprite m_noVibration;
    Handle<Image> m_image;
    Handle<Quillo::UI::PushButton> m_pushButton;

    void ShowState();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnVibrateButtonClick();
};

/// Flips the saved setting, and the device's switch with it.
void ToggleVibration();

}  // namespace Quillo::Scene::MainScene::UI
