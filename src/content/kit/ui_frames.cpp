/*
 * Assembles popups, panels and overlays from cards, ribbons, dimmers and blockers, and stores the
 * parts in the game's own UI classes, which run them. The closable popup's frame builds on the
 * plain one, and that one on AddDialog(). Siblings are added from back to front: dimmer, dialog,
 * then the click blocker, which has to stay last to cover what is below it.
 */
#include "content/kit/ui_frames.h"

#include "content/kit/ui_gauges.h"
#include "engine/scene/time.h"

namespace Quillo::Content::Ui {
namespace {

constexpr float kRibbonHeight = 144;
constexpr float kCardMargin = 48;

/// Turns by real time, since what is being waited for may have stopped the game's.
class Spinner final : public Component {
    // Negative z turns clockwise; at 400 degrees a second a full turn takes 0.9 seconds.
    void OnUpdate() override { GetTransform().Rotate({0, 0, -400 * Time::UnscaledDelta()}); }
};

}  // namespace

Dialog AddDialog(Object& parent, std::string_view title, Color ribbon, const Spot& spot)
{
    Object& card = AddCard(parent, "Card", spot);
    MarkBoard(card, Board::Layer::Popup);
    // The ribbon hangs 79.2 down into the card (see RibbonSpot()) and the body starts at 122.4,
    // which leaves 43.2 between them. A change to the ribbon's height moves both.
    Object& body = AddNode(card, "Body", Filling({kCardMargin, kCardMargin + 16, kCardMargin, kRibbonHeight * 0.85f}));
    Label& heading = AddRibbon(card, title, ribbon, RibbonSpot());
    // The ribbon rises over the card's top edge.
    MarkBoard(*heading.GetObject().Parent(), Board::Layer::Popup);
    return {card, heading, body};
}

// The negative gap lifts the band over the card's edge: of its 144, 64.8 stand above the edge and
// 79.2 below it.
Spot RibbonSpot() { return TopBand(-kRibbonHeight * 0.45f, kRibbonHeight, 160); }

PopupFrame AddPopupFrame(UI::AUIPopup& popup, std::string_view title, Color ribbon, const Spot& spot)
{
    Object& root = popup.GetObject();
    Place(root, Filling());
    Image& dimmer = AddDimmer(root);
    const Dialog dialog = AddDialog(root, title, ribbon, spot);
    // Must follow the dialog, so that it lies over the dialog's buttons while it is active.
    popup.m_blockClickGO = AddBlocker(root);
    return {dialog, root.GetOrAdd<CanvasGroup>(), dimmer};
}

PopupFrame AddPopupFrame(UI::AClosablePopup& popup, std::string_view title, Color ribbon, const Spot& spot)
{
    // The cast picks the overload for the base class; without it this function would call itself
    // without end.
    const PopupFrame frame = AddPopupFrame(static_cast<UI::AUIPopup&>(popup), title, ribbon, spot);
    // The button is a child of the card and so lies below the click blocker, like the rest of the
    // dialog.
    popup.m_closeButton = AddCloseButton(frame.card);
    return frame;
}

MoveAndFadeRectTransform& AddSliding(Object& parent, std::string name, const Spot& spot, Vec2 hideOffset)
{
    Object& node = AddNode(parent, std::move(name), spot);
    auto& sliding = node.Add<MoveAndFadeRectTransform>();
    // The group and the rect belong to the same node, so whatever is put into it fades and slides
    // as one.
    sliding.m_canvasGroup = node.Add<CanvasGroup>();
    sliding.m_rectTfm = node.Get<RectTransform>();
    sliding.m_HideOffset = hideOffset;
    sliding.m_easeType = Ease::OutQuart;
    sliding.m_duration = 0.3f;
    return sliding;
}

Object& AddContainer(UI::AUIPanel& panel, std::string name, const Spot& spot, Vec2 hideOffset)
{
    Object& root = panel.GetObject();
    // An unset blocker marks the first call for this panel. Later calls leave the root's rect
    // alone and reuse the blocker.
    if (!panel.m_blockClickGO) {
        Place(root, Filling());
        panel.m_blockClickGO = AddBlocker(root);
    }
    MoveAndFadeRectTransform& container = AddSliding(root, std::move(name), spot, hideOffset);
    panel.m_containerMoveArray.emplace_back(container);
    // The new container was added behind the blocker in the order of siblings and would lie over
    // it, so the blocker moves to the end again on each call.
    panel.m_blockClickGO->MoveToLastSibling();
    return container.GetObject();
}

AutoBounceRectTfm& AddBounce(Object& element, float punch)
{
    auto& bounce = element.Add<AutoBounceRectTfm>();
    bounce.m_rectTfm = element.Get<RectTransform>();
    bounce.m_punch = punch;
    return bounce;
}

UI::ProcessingPopup& AddProcessingOverlay(Object& parent)
{
    Object& root = AddNode(parent, "ProcessingPopup");
    root.SetActive(false);
    AddDimmer(root);

    auto& overlay = root.Add<UI::ProcessingPopup>();
    Object& card = AddCard(root, "Card", Centered({620, 480}));
    // AddRing() returns the coloured arc, so the arc alone turns while its track stands still.
    // Filled to 0.3 it covers 108 degrees, which makes the turning visible.
    overlay.m_processIndicator = AddRing(card, "Spinner", kGold, Centered(Vec2(200), {0, 80}), 0.3f).GetObject();
    overlay.m_processIndicator->Add<Spinner>();
    overlay.m_message = AddText(card, "", kCardHeading.Sized(68), BottomBand(70, 100, kCardMargin));
    return overlay;
}

Template<FloatingNumber> FloatingNumberLook(std::string name, const Type& type, std::string prefix, bool showsNumber)
{
    // The template keeps this function and runs it after FloatingNumberLook() has returned, so
    // type and prefix are captured by copy; references would dangle.
    const auto build = [=](Object& root) {
        Place(root, Centered({}));
        root.Add<LayoutGroup>().m_spacing = Vec2(4);

        auto& number = root.Add<FloatingNumber>();
        number.m_label = AddFittedText(root, "", type);
        number.m_icon = AddIcon(root, {}, Centered(Vec2(type.size * 1.5f)));
        number.m_prefix = prefix;
        number.m_showsNumber = showsNumber;
        // Comes after m_icon is set, and starts the number without a picture.
        number.SetIcon({});
    };
    return {std::move(name), build};
}

}  // namespace Quillo::Content::Ui
