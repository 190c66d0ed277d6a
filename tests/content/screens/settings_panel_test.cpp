/*
 * Taps rows of the settings panel and checks that what a widget shows and the value behind it
 * agree. The values are read back from the game's data, the sound manager or the haptics twin, so
 * a widget that merely redraws itself does not pass. The tests begin with a launch and then open
 * the panel, except the one for the vibrate button, which reaches its button through the map.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/scene/object.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/main_scene/settings/settings_panel.h"
#include "game/ui/widgets/push_button.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::SettingsElement;
using Scene::MainScene::UI::SettingsPanel;
using Scene::MainScene::UI::VibrateButton;

bool SameSprite(const Sprite& a, const Sprite& b)
{
    // Sprites cut from one atlas share a texture, so the corners of the cut are needed to tell
    // them apart.
    return a.texture == b.texture && a.uv.min == b.uv.min && a.uv.max == b.uv.max;
}

class Settings : public GameTest {
protected:
    static SettingsPanel& Panel() { return *FindInScene<SettingsPanel>(Search::IncludeInactive); }

    void Open()
    {
        Do("tap SettingsBtn");
        RunFor(0.5);
    }

    static float TrackVolume(SoundManagerTracks track)
    {
        return SoundManager::Instance()->settingsInfo->GetTrackVolume(track);
    }
};

TEST_F(Settings, ASwitchTappedTwiceEndsAtTheSecondValueAndItsDotGoesBack)
{
    Start();
    Open();
    const auto& row = *Panel().m_stackingElement;
    const bool before = Datas().isStackingVisible();
    const float restingX = row.m_DotRectTfm->LocalPosition().x;
    // The resting places are indexed by the switch's value: entry 0 for off, entry 1 for on.
    EXPECT_EQ(restingX, row.dotXLocalPoses[before]);

    Do("tap StackingBtn");
    EXPECT_EQ(Datas().isStackingVisible(), !before);
    // Short enough to catch the dot on its way, so that the second tap falls into the slide begun
    // by the first.
    RunFor(0.05);
    const float halfway = row.m_DotRectTfm->LocalPosition().x;
    EXPECT_NE(halfway, restingX);
    Do("tap StackingBtn");
    EXPECT_EQ(Datas().isStackingVisible(), before);
    RunFor(0.2);
    // Exact equality: the second slide must replace the first, or the two would pull the dot to
    // different ends.
    EXPECT_EQ(row.m_DotRectTfm->LocalPosition().x, restingX);
    EXPECT_EQ(row.m_radialBackColorImg->m_color, before ? SettingsElement::GREEN : SettingsElement::BACKDARKBLUE);
}

TEST_F(Settings, TheQualityRowReadsShadowsOrEffectsAsMidAndWritesOnlyShadows)
{
    struct Case {
        bool shadow;
        bool postProcessing;
        const char* shown;
    };
    bool launched = false;
    for (const Case& each : {Case{false, false, "LOW"}, Case{true, false, "MID"}, Case{false, true, "MID"}}) {
        // Doubled braces print as single ones, so the first case saves
        // {"enableShadow":false,"enablePostProcessing":false}.
        const std::string save =
            fmt::format(R"(--save {{"enableShadow":{},"enablePostProcessing":{}}})", each.shadow, each.postProcessing);
        // The exchange yields false once and true from then on, so Start runs for the first case,
        // and later ones pass their save as options to a relaunch.
        if (std::exchange(launched, true)) {
            Do("options " + save);
            Do("relaunch");
            Do("start");
        } else {
            Start(save);
        }
        Open();
        EXPECT_EQ(Panel().m_qualityChooseElement->m_valueText->Text(), each.shown);

        Do("tap QualityRightBtn");
        // A tap to the right turns LOW into MID and MID into LOW, so the row that showed LOW is
        // the one that ends with shadows on.
        const bool mid = std::string_view(each.shown) == "LOW";
        EXPECT_EQ(Panel().m_qualityChooseElement->m_valueText->Text(), mid ? "MID" : "LOW");
        EXPECT_EQ(Datas().enableShadow(), mid);
        // The third case began with this on, and it too must end with it off.
        EXPECT_FALSE(Datas().enablePostProcessing());
    }
}

TEST_F(Settings, TheMuteButtonMutesAnAudibleTrackAndUnmutesASilentOne)
{
    Start();
    Open();
    const auto& music = *Panel().m_musicSlider;
    Do("tap MusicMuteBtn");
    // Muting may leave a volume slightly above 0; at or below the mute value is what counts as
    // silent.
    EXPECT_LE(TrackVolume(SoundManagerTracks::Music), music.m_muteValue);
    EXPECT_EQ(music.m_slider->Value(), TrackVolume(SoundManagerTracks::Music));
    EXPECT_TRUE(SameSprite(music.m_icon->m_sprite, music.m_offOnSpriteArray[0]));
    Do("tap MusicMuteBtn");
    EXPECT_EQ(TrackVolume(SoundManagerTracks::Music), 1);
    EXPECT_TRUE(SameSprite(music.m_icon->m_sprite, music.m_offOnSpriteArray[1]));

    // A track at the mute level counts as silent: the button gives it back its sound.
    SoundManager::Instance()->SetVolumeTrack(SoundManagerTracks::Sfx, 0.01f);
    // The track stands at 0.01, so a button that compared with 0 would take it for audible and
    // mute it.
    Do("tap EffectsMuteBtn");
    EXPECT_GT(TrackVolume(SoundManagerTracks::Sfx), 0.01f);
}

TEST_F(Settings, TheVibrateButtonShowsAndFlipsTheSavedSwitch)
{
    Start();
    // The button is looked up among active objects, so the map has to be open first.
    Do("tap MapBtn");
    RunFor(0.5);
    auto& button = *FindInScene<VibrateButton>();
    EXPECT_TRUE(Datas().isVibrationActive());
    EXPECT_TRUE(SameSprite(button.m_image->m_sprite, button.m_vibration));

    Do("events");
    Do("tap VibrateBtn");
    EXPECT_FALSE(Datas().isVibrationActive());
    // The flag must reach the device's haptics as well as the player's data.
    EXPECT_FALSE(Twins().haptics.IsEnabled());
    EXPECT_TRUE(SameSprite(button.m_image->m_sprite, button.m_noVibration));
    Do("tap VibrateBtn");
    EXPECT_TRUE(Datas().isVibrationActive());
    const Drive::Json felt = Do("events")["haptics"];
    EXPECT_NE(std::ranges::find(felt, "MediumImpact"), felt.end());
}

}  // namespace
}  // namespace Quillo
