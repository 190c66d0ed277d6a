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
    const OverlayList& Paint()
    {
        Canvases::Paint(m_list);
        return m_list;
    }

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
    auto& inside = Node({200, 0}, {100, 100}, &window).Add<Image>();
    EXPECT_EQ(Paint().batches.size(), 1u);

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
    EXPECT_TRUE(IsNear(number->GetTransform().Position(), {540, 1170, 0}));
    RunFor(0.5);
    EXPECT_EQ(Canvases::VisibleTexts().at(0).text, "+12");
    EXPECT_GT(number->GetTransform().Position().y, 1250);
    RunFor(1);
    EXPECT_FALSE(number);
}

TEST(CanvasIcons, AnOutlineIsAWiderSilhouetteAndAnUnknownNameIsFatal)
{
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
    EXPECT_LT(coverage(Icons::Outline("cash")), 0.9f);
    EXPECT_THROW(Icons::Get("no such icon"), FatalError);
}

TEST(CanvasText, KnownTagsNestAndOthersAreShown)
{
    const auto text = RichText::Parse("a<size=20>b<color=#FF000080><size=50%>é</size></color>d</size></size>e\xC3", 10);
    ASSERT_EQ(text.size(), 6u);
    const float sizes[] = {10, 20, 5, 20, 10, 10};
    for (size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].size, sizes[i]) << i;
        EXPECT_EQ(text[i].color.has_value(), i == 2) << i;
    }
    EXPECT_EQ(text[2].code, U'é');
    EXPECT_EQ(Color32(*text[2].color), Color32(Color(1, 0, 0, 0.5f)));
    EXPECT_EQ(text[5].code, U'\uFFFD');
    EXPECT_EQ(RichText::WithoutTags("<color=red>1</color> < 2 <b> <size=x> <"), "1 < 2 <b> <size=x> <");
}

TEST(CanvasText, WrapsAtSpacesAndShrinksOnlyAsFarAsAllowed)
{
    const float word = TextLayout("word", {}, {}).Size().x;
    const Rect box{{}, {word * 2.5f, 1000}};
    EXPECT_EQ(TextLayout("word word word word word", {.wraps = true}, box).LineCount(), 3);
    EXPECT_EQ(TextLayout("word\n\nword word word", {}, box).LineCount(), 3);
    EXPECT_EQ(TextLayout("", {}, box).LineCount(), 0);

    const TextLayout shrunk("word word word", {.minScale = 0.5f}, box);
    EXPECT_NEAR(shrunk.Size().x, box.Size().x * 0.985f, box.Size().x * 0.02f);
    EXPECT_EQ(TextLayout("word word word", {.minScale = 0.9f}, box).Scale(), 0.9f);
}

}  // namespace
}  // namespace Quillo
