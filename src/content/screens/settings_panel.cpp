/*
 * Builds the settings dialog and hands its controls to the SettingsPanel component that will drive
 * them. AddSettingsPanel makes the card and the footer first, then a scroll list, and a Rows
 * helper fills the list's content. Each kind of row goes through Rows::AddRow, which also enters
 * it in the panel's m_elementArray, so the order of the calls sets both the order in that array
 * and the order of the children. The code here places and connects things; it neither reads nor
 * stores a setting.
 */
#include "content/kit/ui.h"
#include "content/screens/overlay_panels.h"
#include "engine/canvas/icons.h"

namespace Quillo::Content {

using namespace Scene::MainScene::UI;

namespace {

// As tall as a touch target, so that a square button of kTouchSize just fits a row.
constexpr Vec2 kRowSize{890, Ui::kTouchSize};
constexpr float kFooterHeight = 180;  ///< The links' row and the version under the list.

// The gap counts inwards from the edge, hence the minus: AtRight(16, size) gives the offset {-16,
// 0}.
Ui::Spot AtRight(float gap, Vec2 size) { return Ui::Pinned(Anchor::kRight, {-gap, 0}, size); }
Ui::Spot AtLeft(float gap, Vec2 size) { return Ui::Pinned(Anchor::kLeft, {gap, 0}, size); }

class Rows {
public:
    Rows(SettingsPanel& panel, Object& list) : m_panel(panel), m_list(list) {}

    // The name goes to the button's node, while the row's node is named after the caption.
    SettingsRadialElement& AddSwitch(std::string name, std::string_view icon, std::string_view caption)
    {
        auto& row = AddRow<SettingsRadialElement>(caption);
        Object& root = row.GetObject();
        Ui::AddIcon(root, icon, AtLeft(22, Vec2(92)));

        row.m_pushButton = Ui::AddNode(root, std::move(name), AtRight(16, Ui::kToggleSize)).Add<UI::PushButton>();
        // The button animates this child, so its own rectangle, which takes the touch, is not the
        // one that is moved.
        Object& face = Ui::AddNode(row.m_pushButton->GetObject(), "Face");
        row.m_pushButton->m_animationTransform = face.Get<RectTransform>();
        row.m_radialBackColorImg =
            Ui::AddBox(face, "Track", SettingsElement::BACKDARKBLUE, Ui::Inked(Ui::kRound), Ui::Centered({180, 84}));
        // Larger than its track on purpose: 100 against 84 lets it stand out by 8 above and below.
        Object& dot = Ui::AddBox(face, "Dot", kWhite, Ui::Chunky(Ui::kRound, 8), Ui::Centered(Vec2(100))).GetObject();
        row.m_DotRectTfm = dot;
        row.m_icon = Ui::AddIcon(dot, {}, Ui::Centered(Vec2(56), {0, 4}));
        // Off comes first and on second; AddVolume keeps the same order.
        row.m_offOnSpriteArray = {Icons::Get("close"), Icons::Get("check")};
        return row;
    }

    // One name serves three times: "Music" is the caption and also gives "MusicMuteBtn" and
    // "MusicSlider". The icon needs a second picture with the suffix "_off".
    SettingsSoundSliderElement& AddVolume(const std::string& name, const std::string& icon, SoundManagerTracks track)
    {
        auto& row = AddRow<SettingsSoundSliderElement>(name);
        Object& root = row.GetObject();
        row.m_track = track;
        row.pushButton = Ui::AddIconButton(root, name + "MuteBtn", Ui::kBlue, icon, AtLeft(2, Vec2(Ui::kTouchSize)));
        // The row shares the button's own icon, so the button must have been made with one:
        // front() on an empty list is undefined.
        row.m_icon = row.pushButton->m_icons.front();
        row.m_offOnSpriteArray = {Icons::Get(icon + "_off"), Icons::Get(icon)};
        row.m_slider = Ui::AddNode(root, name + "Slider", AtRight(16, {500, Ui::kTouchSize})).Add<ClickSoundSlider>();
        Ui::DressSlider(*row.m_slider, 1);
        return row;
    }

    // Counted from the right edge, the value box covers 156 to 356 and the left arrow starts at
    // 366, so moving one part means moving its neighbours.
    SettingsQualityChooseElement& AddQuality()
    {
        auto& row = AddRow<SettingsQualityChooseElement>("Quality");
        Object& root = row.GetObject();
        Ui::AddIcon(root, "shadows", AtLeft(22, Vec2(92)));
        row.m_enumBackColorImg =
            Ui::AddBox(root, "Value", SettingsElement::BACKDARKBLUE, Ui::Inked(24), AtRight(156, {200, 84}));
        row.m_valueText = Ui::AddText(row.m_enumBackColorImg->GetObject(), "", Ui::kCaption);
        row.m_pushButtonArray = {
            Ui::AddIconButton(root, "QualityLeftBtn", Ui::kBlue, "arrow_left", AtRight(366, Vec2(Ui::kTouchSize))),
            Ui::AddIconButton(root, "QualityRightBtn", Ui::kBlue, "arrow_right", AtRight(16, Vec2(Ui::kTouchSize)))};
        return row;
    }

private:
    // Row must offer m_backColorImg and be something m_elementArray can hold.
    template <class Row>
    Row& AddRow(std::string_view caption)
    {
        Object& root = Ui::AddNode(m_list, std::string(caption), Ui::Centered(kRowSize));
        auto& row = root.Add<Row>();
        row.m_backColorImg =
            Ui::AddBox(root, "Back", Palette::kCardShade, {.radius = 30}, Ui::Filling(Insets::All(-8)));
        // Starts 36 past a 92 wide icon that sits at 22. In a volume row the slider begins at 890
        // - 16 - 500 = 374, which leaves 224 for the words.
        Ui::AddText(root, caption, Ui::kCardHeading.Sized(48).Aligned(Anchor::kLeft), AtLeft(150, {500, 80}));
        m_panel.m_elementArray.emplace_back(row);
        return row;
    }

    SettingsPanel& m_panel;
    Object& m_list;
};

// The version takes -8 to 38 above the body's foot and the links start at 50. The list stays clear
// of both through kFooterHeight.
void AddFooter(SettingsPanel& panel, Object& body)
{
    Object& links = Ui::AddRow(body, "Links", Ui::BottomBand(50, Ui::kTouchSize)).GetObject();
    const Ui::Spot size = Ui::Centered({284, Ui::kTouchSize});
    panel.m_privacyBtn = Ui::AddButton(links, "PrivacyBtn", Ui::kBlue, "Privacy", size);
    panel.m_termsOfServiceBtn = Ui::AddButton(links, "TermsBtn", Ui::kBlue, "Terms", size);
    panel.m_reloadLevelBtn = Ui::AddButton(links, "ReloadBtn", Ui::kPurple, "Reload", size);
    panel.m_versionText = Ui::AddText(body, "", Ui::kNote, Ui::BottomBand(-8, 46));
}

}  // namespace

SettingsPanel& AddSettingsPanel(Object& layer)
{
    auto& panel = Ui::AddNode(layer, "SettingsPanel").Add<SettingsPanel>();
    const Ui::Dialog dialog = AddOverlayCard(panel, "Settings", Ui::kBlue, Ui::Filling({50, 90, 50, kUnderTopBar}));
    panel.m_closeBtn = Ui::AddCloseButton(dialog.card, "SettingsCloseBtn");
    AddFooter(panel, dialog.body);

    ScrollList& list = Ui::AddScrollList(dialog.body, "Rows", Ui::Filling({-12, kFooterHeight, -12, 0}));
    list.m_showsWholeRows = true;
    // Rows go into the list's content, the part that scrolls, and not into the list itself.
    Rows rows(panel, list.m_content->GetObject());
    panel.m_musicSlider = rows.AddVolume("Music", "music", SoundManagerTracks::Music);
    panel.m_sfxSlider = rows.AddVolume("Effects", "sound", SoundManagerTracks::Sfx);
    panel.m_qualityChooseElement = rows.AddQuality();
    panel.m_vibrationElement = rows.AddSwitch("VibrationBtn", "vibration", "Vibration");
    panel.m_joystickVisibilityElement = rows.AddSwitch("JoystickVisibleBtn", "joystick", "Show joystick");
    panel.m_joystickTypeElement = rows.AddSwitch("JoystickTypeBtn", "joystick_type", "Joystick follows");
    panel.m_stackingElement = rows.AddSwitch("StackingBtn", "stack", "Show loot stack");
    panel.m_notificationElement = rows.AddSwitch("NotificationsBtn", "bell", "Reminders");
    panel.m_fpsCounterElement = rows.AddSwitch("FrameCounterBtn", "frame_rate", "Frame counter");
    return panel;
}

}  // namespace Quillo::Content
