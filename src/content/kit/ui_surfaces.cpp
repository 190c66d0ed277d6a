/*
 * Builds the kit's visible surfaces out of plain image boxes: cards, wells, bubbles, ribbons,
 * pills, shadows and pointer blockers. Nearly all of it rests on AddBox and AddPicture, which
 * place a node and put an Image on it. Composite elements are a parent node with layers added from
 * back to front, so the order of the calls is the order in which they cover each other. Sizes
 * taken from a height are worked out once, while building, and do not follow a later resize.
 */
#include "content/kit/ui_surfaces.h"

#include "engine/canvas/icons.h"

namespace Quillo::Content::Ui {
namespace {

constexpr float kCardRadius = 56;

Sprite SpriteNamed(std::string_view icon) { return icon.empty() ? Sprite() : Icons::Get(icon); }

void AddRibbonEnd(Object& ribbon, Color color, Vec2 side, float height)
{
    // Turns the side's x into a direction: 0 gives -1 for the left end, 1 gives +1 for the right.
    // For a ribbon 130 high the end is a 104 square whose middle lies 4 pixels inside the edge, so
    // it sticks out by 48.
    const float outwards = side.x * 2 - 1;
    const Spot spot = Astride(side, {outwards * -4, -height * 0.16f}, {height * 0.8f, height * 0.8f});
    BoxStyle style = Inked(18);
    style.lip = 10;
    AddBox(ribbon, "End", color.Shaded(0.78f), style, spot);
}

}  // namespace

Image& AddBox(Object& parent, std::string name, Color color, const BoxStyle& style, const Spot& spot)
{
    auto& image = AddNode(parent, std::move(name), spot).Add<Image>();
    image.m_color = color;
    image.m_box = style;
    return image;
}

Image& AddPicture(Object& parent, const Sprite& sprite, const Spot& spot)
{
    auto& image = AddNode(parent, "Picture", spot).Add<Image>();
    image.m_sprite = sprite;
    image.m_preservesAspect = true;
    return image;
}

Image& AddIcon(Object& parent, std::string_view icon, const Spot& spot)
{
    // An empty name still gets its node and Image, with a default Sprite, so the reference that is
    // returned can be filled in later.
    Image& image = AddPicture(parent, SpriteNamed(icon), spot);
    image.GetObject().SetName("Icon");
    return image;
}

OutlinedIcon AddOutlinedIcon(Object& parent, std::string_view icon, const Spot& spot)
{
    Object& sticker = AddNode(parent, "Sticker", spot);
    // The outline is made before the icon, so that it lies behind it. Both fill the same node and
    // stay aligned.
    Image& outline = AddPicture(sticker, icon.empty() ? Sprite() : Icons::Outline(icon));
    return {AddIcon(sticker, icon), outline};
}

Image& AddShadow(Object& parent, float radius, float drop)
{
    // The two opposite insets cancel out: the box keeps the parent's size and only moves down by
    // `drop`.
    return AddBox(parent, "Shadow", Palette::kInk.WithAlpha(0.32f), {.radius = radius, .softness = drop * 2},
                  Filling({0, -drop, 0, drop}));
}

Image& AddGlow(Object& parent, Color color, const Spot& spot)
{
    Object& glow = AddNode(parent, "Glow", spot);
    const float size = glow.Get<RectTransform>().Size().y;
    // Both numbers follow the height: at 500 the box is inset by 100 on each side and its edge is
    // softened over 250.
    return AddBox(glow, "Light", color, {.radius = kRound, .softness = size * 0.5f}, Filling(Insets::All(size * 0.2f)));
}

Board& MarkBoard(Object& element, Board::Layer layer)
{
    // GetOrAdd lets a card, already marked by AddCard, be marked again for another layer without
    // getting a second Board.
    auto& board = element.GetOrAdd<Board>();
    board.m_layer = layer;
    return board;
}

Object& AddCard(Object& parent, std::string name, const Spot& spot, Color color)
{
    Object& card = AddNode(parent, std::move(name), spot);
    MarkBoard(card);
    AddShadow(card, kCardRadius, 18);
    BoxStyle style = Inked(kCardRadius, 8);
    style.lip = 20;
    // The face stops the pointer, not the card's own node, which draws nothing. Contents added to
    // the card come after the face and so lie over it.
    AddBox(card, "Face", color, style).m_blocksPointer = true;
    return card;
}

Object& AddWell(Object& parent, std::string name, const Spot& spot, Color color)
{
    const BoxStyle style{.radius = 36, .outline = 4, .outlineColor = color.Shaded(0.93f), .gradient = 0.3f};
    return AddBox(parent, std::move(name), color, style, spot).GetObject();
}

Object& AddBubble(Object& parent, std::string name, const Spot& spot, Color color)
{
    constexpr float kTail = 40;
    Object& bubble = AddNode(parent, std::move(name), spot);
    const auto addTail = [&](Color tint, float size) {
        Image& tail =
            AddBox(bubble, "Tail", tint, {.radius = size * 0.18f}, Astride(Anchor::kBottom, {0, 6}, Vec2(size)));
        tail.GetTransform().SetLocalEuler({0, 0, 45});
        tail.GetRect().m_ignoresLayout = true;
    };
    // The tail is drawn twice, around the face. The ink square is 40 + 2 * 6 = 52 wide and goes
    // behind; the coloured one of 40 goes in front, where it hides the face's outline at the joint
    // and leaves 6 pixels of ink showing around the tip. These parts ignore layout, so a layout on
    // the bubble arranges only its contents.
    addTail(Palette::kInk, kTail + 2 * kInkLine);
    AddBox(bubble, "Face", color, Inked(34)).GetRect().m_ignoresLayout = true;
    addTail(color, kTail);
    return bubble;
}

Label& AddRibbon(Object& parent, std::string_view title, Color color, const Spot& spot)
{
    Object& ribbon = AddNode(parent, "Ribbon", spot);
    const float height = ribbon.Get<RectTransform>().Size().y;
    // The ends come before the band, which covers their inner halves.
    AddRibbonEnd(ribbon, color, Anchor::kLeft, height);
    AddRibbonEnd(ribbon, color, Anchor::kRight, height);
    AddBox(ribbon, "Band", color, Chunky(30));
    return AddText(ribbon, title, kTitle.Sized(height * 0.54f), Filling({36, 16, 36, 0}));
}

Pill AddPill(Object& parent, std::string name, std::string_view icon, std::string_view text, const Spot& spot)
{
    const BoxStyle style{.radius = kRound, .outline = 4, .outlineColor = Color::Hex(0x0E1026)};
    Image& back = AddBox(parent, std::move(name), Palette::kInk.WithAlpha(0.72f), style, spot);
    Object& root = back.GetObject();
    MarkBoard(root);
    const float height = back.GetRect().Size().y;
    // At a height of 84 the text is about 54 high and starts 86 from the left. The icon is 126
    // square with its middle 25 inside the left end, so it covers from -38 to 88, just up to the
    // text.
    Label& label = AddText(root, text, kHeading.Sized(height * 0.64f), Filling({height * 1.02f, 4, height * 0.25f, 0}));
    return {root, AddIcon(root, icon, Astride(Anchor::kLeft, {height * 0.3f, 2}, Vec2(height * 1.5f))), label};
}

Image& AddDimmer(Object& parent)
{
    auto& dimmer = AddNode(parent, "Dimmer").Add<Image>();
    dimmer.m_color = Color::Hex(0x12142B, 0.72f);
    dimmer.m_blocksPointer = true;
    return dimmer;
}

Object& AddBlocker(Object& parent)
{
    auto& blocker = AddNode(parent, "Blocker").Add<Image>();
    // Blocking is a property of an Image, so even an unseen blocker needs one, in a clear colour.
    blocker.m_color = kClear;
    blocker.m_blocksPointer = true;
    return blocker.GetObject();
}

}  // namespace Quillo::Content::Ui
