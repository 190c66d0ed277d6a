/*
 * Builds the controls that show or set a value: bars, rings, segment bars, page dots, switches and
 * sliders. The builders return the part or component that callers go on to change, such as the
 * image whose m_fill is the level. Segments and dots are not made here but described by a template
 * that their component receives. The switch and the slider are ready in their starting state when
 * they are returned.
 */
#include "content/kit/ui_gauges.h"

#include "engine/canvas/canvas_tweens.h"

namespace Quillo::Content::Ui {
namespace {

constexpr Color kTrack = Color::Hex(0x363B66);
constexpr Color kSwitchedOff = Color::Hex(0x7C86A6);
constexpr float kKnobSize = 92;
constexpr float kSwitchTime = 0.16f;

// Runs from the parent's left edge to its right one, halfway up, with `side` left free at both
// ends. Strip(80, 0) reaches 40 above and 40 below the middle.
Spot Strip(float height, float side)
{
    return {Anchor::kLeft, Anchor::kRight, {side, -height / 2}, {-side, height / 2}};
}

Image& AddKnob(Object& parent, Vec2 anchor)
{
    return AddBox(parent, "Knob", Palette::kCard, Chunky(kRound, 10), Astride(anchor, {}, Vec2(kKnobSize)));
}

void BuildSegment(Object& root)
{
    // The equal flexible weight lets the row divide its width evenly, however many segments there
    // are.
    Place(root, Centered({40, 34})).m_flexible = 1;
    root.Add<Image>().m_box = BoxStyle{.radius = 11, .outline = 4, .outlineColor = Palette::kInk, .gradient = 0.2f};
}

void BuildPageDot(Object& root)
{
    Place(root, Centered(Vec2(38)));
    AddBox(root, "Socket", kTrack, Inked(kRound, 5));
    // The inset of 5 equals the socket's ink line, so the inner dot, 28 wide, just fills the
    // socket's opening.
    root.Add<PagePoint>().m_inner =
        AddBox(root, "Inner", kGold, {.radius = kRound, .gradient = 0.4f}, Filling(Insets::All(5))).GetRect();
    // At scale zero the new dot shows just its dark socket.
    root.Get<PagePoint>().m_inner->GetTransform().SetLocalScale(0);
}

}  // namespace

Image& AddGauge(Object& parent, std::string name, Color color, const Spot& spot, float fill)
{
    Object& gauge = AddNode(parent, std::move(name), spot);
    // Thin gauges get a thinner line: at a height of 25 it is at most 4. The two lines together
    // never take more than 32% of the height from the fill.
    const float line = std::min(gauge.Get<RectTransform>().Size().y * 0.16f, kInkLine);
    AddBox(gauge, "Track", kTrack, Inked(kRound, line));
    Image& bar = AddBox(gauge, "Fill", color, {.radius = kRound, .lip = line, .gradient = 0.25f, .gloss = 0.5f},
                        Filling(Insets::All(line)));
    bar.m_fillMode = FillMode::Bar;
    bar.m_fill = fill;
    return bar;
}

Image& AddRing(Object& parent, std::string name, Color color, const Spot& spot, float fill)
{
    Object& ring = AddNode(parent, std::move(name), spot);
    const float width = ring.Get<RectTransform>().Size().y * 0.13f;
    const auto addBand = [&](std::string bandName, Color tint, float inset) -> Image& {
        // The outline makes the band, measured inwards from the box. With inset 0 it is wider by
        // two ink lines, with inset kInkLine it is exactly `width`; so the dark band shows one ink
        // line outside and one inside the coloured one. A ring 200 high has a coloured band of 26.
        const BoxStyle style{.radius = kRound, .outline = width + 2 * (kInkLine - inset), .isHollow = true};
        return AddBox(ring, std::move(bandName), tint, style, Filling(Insets::All(inset)));
    };
    addBand("Line", Palette::kInk, 0);
    addBand("Track", kTrack, kInkLine);
    Image& arc = addBand("Fill", color, kInkLine);
    arc.m_fillMode = FillMode::Clockwise;
    arc.m_fill = fill;
    return arc;
}

UI::ProgressBar& AddSegmentBar(Object& parent, const Spot& spot)
{
    auto& bar = AddRow(parent, "Progress", spot, 5).GetObject().Add<UI::ProgressBar>();
    // The bar makes its segments from this template, so BuildSegment() must be able to dress a
    // bare object.
    bar.m_segmentTemplate = {"Segment", BuildSegment};
    return bar;
}

PagePointManager& AddPageDots(Object& parent, const Spot& spot)
{
    auto& dots = AddRow(parent, "PageDots", spot, 16).GetObject().Add<PagePointManager>();
    dots.m_pointPrefab = {"PageDot", BuildPageDot};
    return dots;
}

Toggle& AddToggle(Object& parent, std::string name, const Spot& spot, bool isOn)
{
    Object& root = AddNode(parent, std::move(name), spot);
    // The toggle's event keeps `show` beyond this call. Handles can be captured by value there,
    // where capturing the references would copy the components themselves.
    const Handle<Image> track = AddBox(root, "Track", kSwitchedOff, Inked(kRound), Strip(80, 0));
    const Handle<Label> word = AddText(root, "", kCaption.Sized(kSmallestType + 2), Centered({100, 60}));
    const Handle<RectTransform> knob = AddKnob(root, Anchor::kCenter).GetRect();
    // Lets the knob overhang the end by 4: at a width of 200 its centre travels 58 from the
    // middle, and its edge reaches 104 where the root ends at 100.
    const float travel = (root.Get<RectTransform>().Size().x - kKnobSize) / 2 + 4;

    const auto show = [=](bool on) {
        const float side = on ? 1 : -1;
        word->SetText(on ? "ON" : "OFF");
        // The word goes to the side that the knob leaves free: switched on, the knob is at the
        // right and the word 38 left of the middle.
        word->GetRect().SetAnchoredPosition({-side * 38, 2});
        Tweens::Tint(track, on ? kGreen : kSwitchedOff, kSwitchTime).SetUnscaled();
        // Both tweens ignore the time scale, so the switch also moves while the game is paused.
        Tweens::AnchoredMove(knob, {side * travel, 0}, kSwitchTime).SetEase(Ease::OutBack).SetUnscaled();
    };
    auto& toggle = root.Add<Toggle>();
    toggle.SetOn(isOn);
    toggle.onValueChanged.Add(&toggle, show);
    // The listener was added after SetOn(), so the first look is set by hand. Completing both
    // tweens at once then lets the switch appear in place instead of sliding there.
    show(isOn);
    Tweens::Complete(track);
    Tweens::Complete(knob);
    return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Spot& spot, float value)
{
    return DressSlider(AddNode(parent, std::move(name), spot).Add<Slider>(), value);
}

Slider& DressSlider(Slider& slider, float value)
{
    Object& root = slider.GetObject();
    // The gauge starts 23 from each end and the knob's centre stops at 46, so the knob covers the
    // end of the gauge at both extremes.
    slider.m_fill = AddGauge(root, "Gauge", kGold, Strip(50, kKnobSize / 4));
    // "Travel" is the knob's path, half a knob short at both ends. On a slider 600 wide the centre
    // runs from 46 to 554, and the knob never leaves the slider.
    slider.m_knob = AddKnob(AddNode(root, "Travel", Strip(0, kKnobSize / 2)), Anchor::kLeft).GetRect();
    // Set last, when there is a fill and a knob to show it.
    slider.SetValueSilently(value);
    return slider;
}

}  // namespace Quillo::Content::Ui
