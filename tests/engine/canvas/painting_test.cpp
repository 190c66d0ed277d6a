/*
 * Checks what the canvas hands to the renderer and how text is laid out. The CanvasPainting tests
 * build elements, paint them into one overlay list and inspect its batches, vertices and triangle
 * areas, or ask which boards and texts are visible. The plain tests below them look at icons, rich
 * text and text layout directly, without a canvas. Text widths are measured from a sample word
 * first, so the expectations do not depend on exact letter sizes.
 */
#include "engine/canvas/canvases.h"
#include "engine/canvas/floating_number.h"
#include "engine/canvas/icons.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

class CanvasPainting : public CanvasTest {
protected:
    // The result refers to m_list itself, so the next call changes what an earlier result shows.
    const OverlayList& Paint()
    {
        Canvases::Paint(m_list);
        return m_list;
    }

    // Adds up the triangles, each half the length of a cross product, so a box of 100 by 100 gives
    // 5000 + 5000. Parts that overlap count twice, which makes them show up as too large an area.
    float PaintedArea()
    {
        float area = 0;
        const OverlayList& list = Paint();
        for (size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return Vec3(list.vertices[list.indices[i + n]].position, 0); };
            area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }

    OverlayList m_list;
};

TEST_F(CanvasPainting, BoxesIconsAndTextShareOneBatchUntilAMaskShowsSomething)
{
    for (int i = 0; i < 3; ++i) {
        Node({}, {100, 100}).Add<Image>().m_box.emplace();
        Node({}, {100, 100}).Add<Image>().m_sprite = Icons::Get("cash");
        Node({}, {100, 100}).Add<Label>().SetText("Go");
    }
    Object& window = Node({}, {100, 100});
    window.Add<RectMask>();
    // Starts at x = 200, wholly outside its window, so it is not painted and the mask needs no
    // batch of its own.
    auto& inside = Node({200, 0}, {100, 100}, &window).Add<Image>();
    EXPECT_EQ(Paint().batches.size(), 1u);

    // The anchored position is that of the middle, so the image now spans x from 50 to 150 and
    // half of it shows inside the window.
    inside.GetRect().SetAnchoredPosition({100, 50});
    ASSERT_EQ(Paint().batches.size(), 2u);
    EXPECT_EQ(m_list.batches[1].clip.max, Vec2(100, 100));
}

TEST_F(CanvasPainting, NestedGroupsMultiplyAlpha)
{
    m_canvas.Add<CanvasGroup>().m_alpha = 0.5f;
    Object& node = Node({}, {100, 100});
    node.Add<CanvasGroup>().m_alpha = 0.5f;
    node.Add<Image>();
    // 0.5 * 0.5 leaves a quarter of 255, which is 63.75 and rounds to 64.
    EXPECT_EQ(Paint().vertices.at(0).color.a, 64);
}

TEST_F(CanvasPainting, FilledAndSlicedImagesCoverTheirShare)
{
    auto& image = Node({}, {100, 100}).Add<Image>();
    for (const FillMode mode : {FillMode::FromLeft, FillMode::FromTop, FillMode::Clockwise, FillMode::Anticlockwise}) {
        for (const float fill : {0.0f, 0.125f, 0.75f, 1.0f}) {
            image.m_fillMode = mode;
            image.m_fill = fill;
            EXPECT_NEAR(PaintedArea(), 10000 * fill, 1) << int(mode) << " at " << fill;
        }
    }

    image.m_sprite = Icons::Get("cash");
    // Borders of 80 on both sides ask for 160 of the 100 there is. The loop above has left the
    // fill at 1, so the full area is expected.
    image.m_sprite.border = Vec4(80);
    EXPECT_NEAR(PaintedArea(), 10000, 1) << "borders wider than the image must not overlap";
}

TEST_F(CanvasPainting, AFloatingNumberRisesFromItsPlaceAndGoes)
{
    Spawn<Camera>();
    const Template<FloatingNumber> look("Plus", [](Object& root) {
        auto& number = root.Add<FloatingNumber>();
        number.m_label = root.Add<Label>();
        number.m_prefix = "+";
    });
    const Handle<FloatingNumber> number = FloatingNumber::Spawn(look, {0, 0, 10}, 12);
    // A point straight ahead of the camera lands in the middle of the 1080 by 2340 canvas.
    EXPECT_TRUE(IsNear(number->GetTransform().Position(), {540, 1170, 0}));
    RunFor(0.5);
    EXPECT_EQ(Canvases::VisibleTexts().at(0).text, "+12");
    EXPECT_GT(number->GetTransform().Position().y, 1250);
    RunFor(1);
    // The number removes its own object once it has risen, and the handle empties with it.
    EXPECT_FALSE(number);
}

TEST_F(CanvasPainting, BoardsShowWithTheirOwnTextsWhereTheLettersAre)
{
    Object& card = Node({100, 100}, {600, 200});
    card.SetName("Card");
    auto& board = card.Add<Board>();
    board.m_layer = Board::Layer::Popup;
    Object& title = Node({0, 100}, {600, 100}, &card);
    title.Add<Label>().SetText("Hi");
    Object& badge = Node({0, 0}, {200, 100}, &card);
    badge.SetName("Badge");
    badge.Add<Board>();
    badge.AddChild("Caption").Add<Label>().SetText("x4");
    Object& faded = Node({800, 100}, {100, 100});
    faded.Add<Board>();
    faded.Add<CanvasGroup>().m_alpha = 0;

    const std::vector<Canvases::VisibleBoard> boards = Canvases::VisibleBoards();
    // The faded board is left out because its group's alpha is 0.
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].name, "Card");
    EXPECT_EQ(boards[0].layer, Board::Layer::Popup);
    EXPECT_EQ(boards[0].rect.min, Vec2(100, 100));
    // The badge is a board inside the card, so its caption counts as the badge's text and not as
    // the card's.
    ASSERT_EQ(boards[0].texts.size(), 1u);
    const Rect ink = boards[0].texts[0].rect;
    EXPECT_EQ(boards[0].texts[0].text, "Hi");
    // The title's box spans x from 100 to 700, but the rectangle must hug the two letters around
    // its middle at 400.
    EXPECT_TRUE(ink.min.x > 350 && ink.max.x < 450 && ink.min.y > 200 && ink.max.y < 300);
    EXPECT_EQ(boards[1].name, "Badge");
    EXPECT_EQ(boards[1].follows, "");
    ASSERT_EQ(boards[1].texts.size(), 1u);
    EXPECT_EQ(boards[1].texts[0].text, "x4");
}

TEST(CanvasIcons, AnOutlineIsAWiderSilhouetteAndAnUnknownNameIsFatal)
{
    // The mean alpha over the sprite's own part of the texture: its uv corners are scaled to
    // pixels and rounded, and the pixels are read row by row.
    const auto coverage = [](const Sprite& sprite) {
        const Int2 size = sprite.texture->Size();
        const Int2 min = glm::round(sprite.uv.min * Vec2(size));
        const Int2 max = glm::round(sprite.uv.max * Vec2(size));
        float sum = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x)
                sum += sprite.texture->Pixels()[size_t(y) * size.x + x].Unpacked().a;
        }
        return sum / float((max.x - min.x) * (max.y - min.y));
    };
    EXPECT_GT(coverage(Icons::Get("cash")), 0.2f);
    EXPECT_GT(coverage(Icons::Outline("cash")), coverage(Icons::Get("cash")) + 0.08f);
    // An upper limit too, as a solid square would also cover more than the icon.
    EXPECT_LT(coverage(Icons::Outline("cash")), 0.9f);
    EXPECT_THROW(Icons::Get("no such icon"), FatalError);
}

TEST(CanvasText, KnownTagsNestAndOthersAreShown)
{
    const auto text = RichText::Parse("a<size=20>b<color=#FF000080><size=50%>é</size></color>d</size></size>e\xC3", 10);
    ASSERT_EQ(text.size(), 6u);
    // The 50% is taken of the base size 10 and not of the enclosing 20, so it gives 5. Closing it
    // returns to 20, and the surplus closing tag changes nothing.
    const float sizes[] = {10, 20, 5, 20, 10, 10};
    for (size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].size, sizes[i]) << i;
        EXPECT_EQ(text[i].color.has_value(), i == 2) << i;
    }
    EXPECT_EQ(text[2].code, U'é');
    EXPECT_EQ(Color32(*text[2].color), Color32(Color(1, 0, 0, 0.5f)));
    // The text ends in the first byte of an unfinished UTF-8 sequence, which becomes the
    // replacement character.
    EXPECT_EQ(text[5].code, U'\uFFFD');
    EXPECT_EQ(RichText::WithoutTags("<color=red>1</color> < 2 <b> <size=x> <"), "1 < 2 <b> <size=x> <");
}

TEST(CanvasText, AParagraphWrapsAtSpacesAndShrinksOnlyAsFarAsAllowed)
{
    const float word = TextLayout("word", {}, {}).Size().x;
    const Rect box{{}, {word * 2.5f, 1000}};
    // Two words and a space fit into 2.5 words, so five words take 2 + 2 + 1.
    EXPECT_EQ(TextLayout("word word word word word", {.wraps = true}, box).LineCount(), 3);
    EXPECT_EQ(TextLayout("word\n\nword word word", {}, box).LineCount(), 3);
    EXPECT_EQ(TextLayout("", {}, box).LineCount(), 0);

    const Rect low{{}, {word * 2.5f, 100}};
    const TextLayout shrunk("word word word word word", {.wraps = true, .minScale = 0.3f, .minSize = 0}, low);
    EXPECT_LE(shrunk.Size().y, 100 * 1.001f);
    // The scale stops at its floor of 0.9 even though the text is then still too tall for the box.
    EXPECT_FLOAT_EQ(TextLayout("word word word word word", {.wraps = true, .minScale = 0.9f}, low).Scale(), 0.9f);
}

TEST(CanvasText, ALineTooWideForItsBoxShrinksToItsFloorAndThenBreaksInTwo)
{
    const TextStyle style{.size = 48, .outline = 0.1f};
    const float word = TextLayout("word", style, {}).Size().x;
    // Type of size 48 may shrink to 34, about 0.71. Four words then still need more than 4 * 0.71
    // = 2.8 words of room, too much for a box of 2.6.
    const float floor = 34.0f / 48;
    struct Case {
        const char* text;
        TextStyle style;
        float width;
        int lines;
        float scale;  ///< 0 for somewhere between the floor and 1.
    };
    const Case cases[] = {
        {"word word", style, word * 3, 1, 1},                                  // fits as it is
        {"word word word", style, word * 3, 1, 0},                             // shrinks a little
        {"word word word word", style, word * 2.6f, 2, floor},                 // too wide at the floor
        {"wordwordwordword", style, word * 2.6f, 1, floor},                    // no space to break at
        {"word word word", {.size = 30, .outline = 0.1f}, word * 1.5f, 2, 1},  // small type does not shrink
        {"word word word", {.size = 48, .minScale = 1}, word * 2, 2, 1},       // may not shrink at all
    };
    for (const Case& c : cases) {
        const Rect box{{}, {c.width, 48 * 1.1f}};
        const TextLayout layout(c.text, c.style, box);
        EXPECT_EQ(layout.LineCount(), c.lines) << c.text;
        if (c.scale > 0)
            EXPECT_NEAR(layout.Scale(), c.scale, 0.03f) << c.text;
        else
            EXPECT_TRUE(layout.Scale() > floor && layout.Scale() < 1) << c.text;
        // Text without a space has nowhere to break and may run past the box at the floor.
        if (std::string_view(c.text).find(' ') != std::string_view::npos)
            EXPECT_LE(layout.Size().x, box.Size().x * 1.001f) << c.text;
    }

    // The two halves are as even as the words allow.
    const TextLayout halves("word word word word", style, {{}, {word * 2.6f, 200}});
    // Two words on each line; a break after the third would make the wider line three words long.
    EXPECT_NEAR(halves.Size().x, TextLayout("word word", style, {}).Size().x * halves.Scale(), 1);
}

TEST(CanvasText, TheInkLiesWhereTheLettersAreSetAndShrinksWithThem)
{
    const TextStyle style{.size = 48, .alignment = {0, 0.5f}, .outline = 0.1f};
    const Rect box{{100, 100}, {800, 260}};
    const Rect ink = TextLayout("Hi", style, box).InkRect();
    EXPECT_NEAR(ink.min.x, box.min.x, 4);
    EXPECT_LT(ink.max.x, box.min.x + 100);
    EXPECT_NEAR(ink.Center().y, box.Center().y, 8);
    EXPECT_GT(ink.Size().y, 48 * 0.6f);

    const Rect narrow{{100, 100}, {260, 260}};
    const Rect fitted = TextLayout("Hello there", style, narrow).InkRect();
    // The ink must follow the scaled letters; measured at full size it would reach past the narrow
    // box.
    EXPECT_GE(fitted.min.x, narrow.min.x - 2);
    EXPECT_LE(fitted.max.x, narrow.max.x + 2);
    // Spaces take up width but leave no ink.
    EXPECT_EQ(TextLayout("  ", style, box).InkRect().Size(), Vec2(0));
}

}  // namespace
}  // namespace Quillo
