/*
 * Puts buttons together in layers and hands the layers to UI::PushButton, which shows, hides and
 * moves them. AddBlankButton() makes the root, a "Body" that takes the bounce, and an empty
 * "Face"; the other builders call it, fill the face and register their icons and labels on the
 * button. Layers added later draw over earlier ones, so the order of calls decides what covers
 * what. Icon and text sizes follow from the button's laid-out height, which is why the root is
 * placed before it is filled.
 */
#include "content/kit/ui_buttons.h"

#include "engine/render/effects/particle_emitter.h"

namespace Quillo::Content::Ui {
namespace {

// Room kept free along the bottom of the body for the raised edge of the "Back" box; the shine and
// the face stay above it.
constexpr float kLip = 16;
constexpr Color kVeil = Color::Hex(0x4A4F72, 0.5f);

// Switches the part's object off and returns that object, so a layer can be made, hidden and
// stored in one statement.
Object& Hidden(Component& part)
{
    part.GetObject().SetActive(false);
    return part.GetObject();
}

/// A slanted strip that waits just outside the face's bottom left corner.
Image& AddShine(Object& body, float radius, float height)
{
    // The mask lies within the ink line, so its corner radius is smaller by that line to stay
    // parallel to the outer corner.
    Object& window = AddNode(body, "ShineWindow", Filling({kInkLine, kInkLine + kLip, kInkLine, kInkLine}));
    window.Add<RectMask>().m_cornerRadius = radius - kInkLine;

    // For a height of 150 the carrier is 180 wide and centred 90 left of the window's edge, so it
    // spans -180 to 0. The strip in it is 54 by 210; turned by 22 degrees it reaches about 64 to
    // either side of its centre, so the mask hides it whole.
    const Vec2 size{height * 1.2f, 0};
    Image& shine = AddBox(window, "Shine", kClear, {}, Astride(Anchor::kLeft, -size / 2.0f, size));
    const Spot strip = Centered({height * 0.36f, height * 1.4f});
    AddBox(shine.GetObject(), "Strip", kWhite.WithAlpha(0.45f), {.softness = 8}, strip)
        .GetTransform()
        .SetLocalEuler({0, 0, -22});
    // This is the clear carrier, not the strip: moving it takes the slanted strip along.
    return shine;
}

void AddBadge(UI::PushButton& button, Object& body)
{
    BoxStyle style = Inked(kRound, 5);
    style.gradient = 0.3f;
    // The 56 wide badge has its centre 12 left of and 10 below the corner, so it sticks out by 16
    // to the right and by 18 at the top.
    Image& badge = AddBox(body, "Badge", kRed, style, Astride(Anchor::kTopRight, {-12, -10}, Vec2(56)));
    button.m_notificationText = AddText(badge.GetObject(), "", kCaption.Sized(kSmallestType), Filling({0, 3, 0, 0}));
    // The text is a child of the badge, so it is hidden and shown along with it.
    button.m_notificationParent = Hidden(badge);
}

ParticleEmitter& AddSparks(Object& root, float height)
{
    const ParticleStyle sparks{.shape = ParticleShape::Glint,
                               .burst = 7,
                               .life = {0.25f, 0.4f},
                               .size = {36, 64},
                               .angle = 0,
                               .radius = height * 0.45f,
                               .speed = {350, 600},
                               .drag = 6};
    return AddParticles(root.AddChild("Sparks"), {sparks}, DrawSpace::Interface);
}

// Reads the laid-out rect, so the button must have its spot by now.
float HeightOf(const UI::PushButton& button) { return button.GetRect().Size().y; }

void AddButtonIcon(UI::PushButton& button, Object& parent, std::string_view icon, const Spot& spot)
{
    Image& image = AddIcon(parent, icon, spot);
    // An empty name still makes and registers an icon, switched off, so that a picture given later
    // has a place to go.
    image.GetObject().SetActive(!icon.empty());
    button.m_icons.emplace_back(image);
}

}  // namespace

UI::PushButton& AddBlankButton(Object& parent, std::string name, Color color, const Spot& spot, float radius)
{
    // BuildNode() places the root before it calls this, and HeightOf() below depends on that. The
    // captures are references, so it has to run before AddBlankButton() returns.
    const auto fill = [&](Object& root) {
        root.Add<CanvasGroup>();
        auto& button = root.Add<UI::PushButton>();
        Object& body = AddNode(root, "Body");
        // The body is animated rather than the root, so the root keeps the rect that its spot gave
        // it.
        button.m_animationTransform = body.Get<RectTransform>();
        button.m_bounceOnClick = true;

        AddShadow(body, radius, 7);
        // The mark lies 14 outside the body on each side, and its radius grows by the same 14 (40
        // becomes 54) to keep the gap even round the corners.
        button.m_selectionMark =
            Hidden(AddBox(body, "Selection", kWhite, Inked(radius + 14, 4), Filling(Insets::All(-14))));
        AddBox(body, "Back", color, Chunky(radius, kLip));
        button.m_shineImage = AddShine(body, radius, HeightOf(button));
        // Comes after the shine and before the veil: icons and text stay readable while the strip
        // passes, and are dimmed with the rest. The badge and the sparks follow the veil and are
        // not dimmed.
        AddNode(body, "Face", Filling({kInkLine, kInkLine + kLip * 0.8f, kInkLine, kInkLine}));
        button.m_veil = Hidden(AddBox(body, "Veil", kVeil, {.radius = radius}));
        AddBadge(button, body);
        button.m_clickParticles = AddSparks(body, HeightOf(button));
    };
    return BuildNode(parent, std::move(name), spot, fill).Get<UI::PushButton>();
}

// Finds the node by name and dereferences the result unchecked, so the button must come from
// AddBlankButton() and keep a descendant of that name.
Object& FaceOf(const UI::PushButton& button) { return *button.GetObject().FindDescendant("Face"); }

UI::PushButton& AddButton(Object& parent, std::string name, Color color, std::string_view text, const Spot& spot,
                          std::string_view icon)
{
    UI::PushButton& button = AddBlankButton(parent, std::move(name), color, spot);
    // Above 180 the content stops growing. At 150 the icon is 99, the gap 10.5 and the type 67.5.
    const float height = std::min(HeightOf(button), 180.0f);
    const float iconSize = height * 0.66f;
    const float gap = height * 0.07f;

    Object& row = AddRow(FaceOf(button), "Row", Filling(), gap).GetObject();
    AddButtonIcon(button, row, icon, Centered(Vec2(iconSize)));
    Label& label = AddFittedText(row, "", kHeading.Sized(height * 0.45f));
    // Leaves 15% of the height free at either end, and the icon with its gap if there is one. A
    // 440 by 150 button gives the text 395 alone, or 285.5 beside an icon.
    label.m_maxFittedWidth = button.GetRect().Size().x - height * 0.3f - (icon.empty() ? 0 : iconSize + gap);
    label.SetText(text);
    button.m_textMeshs.emplace_back(label);
    return button;
}

UI::PushButton& AddIconButton(Object& parent, std::string name, Color color, std::string_view icon, const Spot& spot)
{
    UI::PushButton& button = AddBlankButton(parent, std::move(name), color, spot);
    AddButtonIcon(button, FaceOf(button), icon, Filling(Insets::All(HeightOf(button) * 0.04f)));
    return button;
}

UI::PushButton& AddVideoButton(Object& parent, std::string name, std::string_view text, const Spot& spot,
                               std::string_view picture)
{
    UI::PushButton& button = AddButton(parent, std::move(name), kGold, text, spot, "video");
    // The play icon is part of the look, not the picture that a screen sets; that one comes after the text.
    button.m_icons.clear();
    if (!picture.empty()) {
        // AddButton() has registered its label as the first text, and the label's parent is the
        // row, so the picture added there lands behind the text.
        Label& label = *button.m_textMeshs.front();
        const float iconSize = std::min(HeightOf(button), 180.0f) * 0.66f;
        label.m_maxFittedWidth -= iconSize;
        AddButtonIcon(button, *label.GetObject().Parent(), picture, Centered(Vec2(iconSize)));
    }
    button.m_btnType = UI::PushButton::BtnType::Claim;
    button.m_isShining = true;
    // Hangs on the body, so it bounces with the button; it straddles the bottom edge and starts
    // hidden.
    button.m_reviewModeText = AddText(button.m_animationTransform->GetObject(), "Watch an ad",
                                      kCaption.Sized(kSmallestType), Astride(Anchor::kBottom, {}, {300, 44}));
    Hidden(*button.m_reviewModeText);
    button.SetAdButton(true);
    return button;
}

UI::PushButton& AddCloseButton(Object& parent, std::string name, const Spot& spot)
{
    // Half of kTouchSize as the radius makes the default square spot a full circle.
    UI::PushButton& button = AddBlankButton(parent, std::move(name), kRed, spot, kTouchSize / 2);
    AddButtonIcon(button, FaceOf(button), "close", Centered(Vec2(HeightOf(button) * 0.58f)));
    return button;
}

}  // namespace Quillo::Content::Ui
