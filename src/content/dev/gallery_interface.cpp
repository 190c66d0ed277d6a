/*
 * Lays out a sample screen on one canvas and wires its few live controls. The counters, the
 * objective card and the action buttons are there from the start, while the dialog is built once,
 * hidden, and then only shown and hidden again. The sliders, toggles and bars inside it hold
 * sample values and have no handlers attached here.
 */
#include "content/dev/gallery_interface.h"

#include "content/kit/ui.h"
#include "engine/canvas/canvas_tweens.h"

#include <fmt/format.h>

namespace Quillo::Content {
namespace {

using namespace Ui;

Object& AddSettingRow(Object& column, std::string_view title)
{
    Object& row = AddWell(column, "Row", Centered({800, 140}));
    AddText(row, title, kCardHeading.Sized(52).Aligned(Anchor::kLeft), Pinned(Anchor::kLeft, {36, 0}, {280, 80}));
    return row;
}

// Room for a row's control, at the end opposite its title. In a row 800 wide, the title ends at 36
// + 280 = 316 and the widest control, 440, begins at 800 - 30 - 440 = 330.
Spot RowEnd(Vec2 size) { return Pinned(Anchor::kRight, {-30, 0}, size); }

MoveAndFadeRectTransform& AddKitDialog(Object& canvas)
{
    MoveAndFadeRectTransform& layer = AddSliding(canvas, "Dialog", Filling());
    // Inactive while closed, so that the dimmer, which fills the screen, doesn't linger over the
    // buttons beneath.
    layer.m_setActiveFalseWhenNotVisible = true;
    AddDimmer(layer.GetObject());
    const Dialog dialog = AddDialog(layer.GetObject(), "Settings", kBlue, Centered({900, 1420}));
    // The reference is to a component in the scene, not to a local, so the handler can use it
    // after this function returns.
    AddCloseButton(dialog.card).onClick.Add(&layer, [&layer] { layer.SetVisible(false); });

    Object& column = AddColumn(dialog.body, "Rows", Filling()).GetObject();
    Object& picture = AddWell(column, "Picture", Centered({800, 300}), Color::Hex(0xBFE3FF));
    AddGlow(picture, kWhite, Centered(Vec2(300)));
    AddOutlinedIcon(picture, "cash", Centered(Vec2(260)));
    AddText(column, "Stand on a pad to <color=#1E8E3A>pay</color>, and the city grows <size=130%>tile by tile</size>.",
            kBody, Centered({760, 130}));
    AddSlider(AddSettingRow(column, "Music"), "MusicSlider", RowEnd({440, kTouchSize}), 0.7f);
    AddToggle(AddSettingRow(column, "Haptics"), "HapticsToggle", RowEnd(kToggleSize), true);
    AddSegmentBar(AddSettingRow(column, "Speed"), RowEnd({440, 40})).SetProgress(3, 7);

    PagePointManager& dots = AddPageDots(column, Centered({400, 50}));
    dots.SetPageCount(4);
    dots.SetPageIndex(1);

    Object& buttons = AddRow(column, "Buttons", Centered({800, 150})).GetObject();
    // Disabled to show that look. Two buttons of 389 leave 22 between them in the row of 800.
    AddButton(buttons, "BuyBtn", kGreen, "12.5K", Centered({389, 150}), "cash").SetInteractable(false);
    AddButton(buttons, "SelectBtn", kBlue, "Select", Centered({389, 150}));

    layer.SetVisible(false, true);
    return layer;
}

Image& AddObjective(Object& canvas)
{
    Object& card = AddCard(canvas, "Objective", TopBand(290, 200, 150));
    // The star is 200 wide and centred 30 inside the card's left edge, so it reaches 130; the text
    // and the gauge start at 140 to clear it.
    AddOutlinedIcon(card, "star", Astride(Anchor::kLeft, {30, 10}, Vec2(200)));
    AddText(card, "Rob the cash machine", kCardHeading.Sized(52), Filling({140, 110, 40, 20}));
    return AddGauge(card, "Progress", kGold, Filling({140, 48, 44, 102}), 0.4f);
}

}  // namespace

void AddGalleryInterface(Object& root)
{
    Object& canvas = AddCanvas(root, "Interface");
    const Pill cash = AddPill(canvas, "Cash", "cash", "250", Pinned(Anchor::kTopRight, {-kSafeSide, -140}, kPillSize));
    AddPill(canvas, "Stars", "star", "3/5", Pinned(Anchor::kTopRight, {-370, -140}, {240, kPillSize.y}));
    const Handle<Image> progress = AddObjective(canvas);

    AddText(canvas, "Brokelin", kDisplay, BottomBand(290, 140));
    Object& actions = AddRow(canvas, "Actions", BottomBand(kSafeBottom + 40, kButtonSize.y), 40).GetObject();
    UI::PushButton& collect = AddButton(actions, "CollectBtn", kGreen, "Collect", Centered(kButtonSize), "cash");
    AddButton(actions, "DoubleBtn", kGold, "Double", Centered(kButtonSize), "video").m_isShining = true;
    // The handler outlives this function, so it holds handles and not the local `cash`. The
    // running total lives in the lambda, hence `mutable`, and must start at the number the pill
    // shows: the first press makes 250 into 300.
    collect.onClick.Add(&cash.label, [label = Handle<Label>(cash.label), progress, amount = 250]() mutable {
        label->SetText(fmt::format("{}", amount += 50));
        // Wraps past a full bar: 0.4, 0.65, 0.9, then 1.15 becomes 0.15.
        Tweens::Fill(progress, Repeat(progress->m_fill + 0.25f, 1), 0.3f);
    });

    UI::PushButton& settings = AddIconButton(canvas, "SettingsBtn", kBlue, "settings",
                                             Pinned(Anchor::kTopLeft, {kSafeSide, -kSafeTop - 4}, kSquareButtonSize));
    settings.ShowNotification("!");
    MoveAndFadeRectTransform& dialog = AddKitDialog(canvas);
    settings.onClick.Add(&dialog, [&dialog] { dialog.SetVisible(true); });
}

}  // namespace Quillo::Content
