/*
 * Builds small trees of canvas elements, runs a frame so that the layout settles, and compares the
 * edges on the screen with values worked out by hand. Changes to the tree or its settings need
 * another frame before they can be read.
 */
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/platform/screen.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

using CanvasLayout = CanvasTest;

// Gives left, bottom, right and top, rounded to whole units so that they can be compared exactly.
Vec4 EdgesOf(const Object& object)
{
    const Rect rect = object.Get<RectTransform>().ScreenRect();
    return glm::round(Vec4(rect.min, rect.max));
}

TEST_F(CanvasLayout, AnchoredAndStretchedElementsFollowTheScreen)
{
    Object& page = m_canvas.AddChild("Page");
    page.Add<RectTransform>().Stretch({10, 20, 30, 40});
    Object& corner = page.AddChild("Corner");
    corner.Add<RectTransform>().Place(Anchor::kTopRight, Anchor::kTopRight, {-5, -5}, {100, 50});
    EXPECT_EQ(EdgesOf(page), Vec4(10, 20, 1050, 2300));
    EXPECT_EQ(EdgesOf(corner), Vec4(945, 2245, 1045, 2295));

    Screen::FitWindow({540, 960});
    Frames(1);
    // The canvas stays 1080 wide and takes the window's shape, so its height becomes 1920 and the
    // top edge 1920 - 40 = 1880.
    EXPECT_EQ(EdgesOf(page), Vec4(10, 20, 1050, 1880));
    EXPECT_EQ(EdgesOf(corner), Vec4(945, 1825, 1045, 1875));
}

TEST_F(CanvasLayout, ThePoseAndTheAnchoredPositionAreOneValue)
{
    auto& rect = Node({0, 0}, {100, 100}).Get<RectTransform>();
    rect.GetTransform().SetPosition({300, 400, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(300, 400));

    Tweens::AnchoredMove(&rect, Axis::Y, 900, 0.2f);
    Tweens::Resize(&rect, {40, 20}, 0.2f);
    RunFor(0.3);
    // Position and size are both about the middle: 300 with a width of 40 spans 280 to 320.
    EXPECT_EQ(EdgesOf(rect.GetObject()), Vec4(280, 890, 320, 910));
}

TEST_F(CanvasLayout, ARowClosesUpReordersAndSharesItsSpareRoom)
{
    Object& row = Node({0, 0}, {500, 100});
    row.Add<LayoutGroup>().m_spacing = Vec2(10);
    Object& first = Node({}, {100, 40}, &row);
    Object& second = Node({}, {50, 100}, &row);
    Frames(1);
    // The contents take 100 + 10 + 50 = 160 of 500, and half of the 340 left over goes before
    // them.
    EXPECT_EQ(EdgesOf(first), Vec4(170, 30, 270, 70));
    EXPECT_EQ(EdgesOf(second), Vec4(280, 0, 330, 100));

    second.MoveToFirstSibling();
    Frames(1);
    EXPECT_EQ(EdgesOf(second).x, 170);

    second.SetActive(false);
    Frames(1);
    // An inactive child takes neither room nor spacing: (500 - 100) / 2 = 200.
    EXPECT_EQ(EdgesOf(first).x, 200);

    second.Get<RectTransform>().m_flexible = 1;
    second.SetActive(true);
    Frames(1);
    // The flexible child takes what the other leaves, 500 - 100 - 10 = 390.
    EXPECT_EQ(EdgesOf(second), Vec4(0, 0, 390, 100));
}

TEST_F(CanvasLayout, AGridFillsRowByRowAndGrowsDownFromItsPivot)
{
    Object& grid = m_canvas.AddChild("Grid");
    grid.Add<RectTransform>().Place(Anchor::kBottomLeft, Anchor::kTopLeft, {0, 1000}, {210, 0});
    auto& layout = grid.Add<LayoutGroup>();
    layout.m_kind = LayoutGroup::Kind::Grid;
    layout.m_columns = 2;
    layout.m_spacing = Vec2(10);
    layout.m_fitsHeight = true;
    for (int i = 0; i < 3; ++i)
        Node({}, {100, 50}, &grid);

    Frames(1);
    // Two rows make 50 + 10 + 50 = 110, and the pivot holds the top edge at 1000.
    EXPECT_EQ(EdgesOf(grid), Vec4(0, 890, 210, 1000));
    EXPECT_EQ(EdgesOf(*grid.Children()[1]), Vec4(110, 950, 210, 1000));
    EXPECT_EQ(EdgesOf(*grid.Children()[2]), Vec4(0, 890, 100, 940));
}

TEST_F(CanvasLayout, ALongerTextWidensNestedGroupsWithinTheFrame)
{
    Object& outer = Node({}, {0, 100});
    Object& inner = Node({}, {0, 100}, &outer);
    for (Object* object : {&outer, &inner}) {
        auto& layout = object->Add<LayoutGroup>();
        layout.m_fitsWidth = true;
        layout.m_padding = Insets::All(10);
    }
    auto& label = Node({}, {0, 50}, &inner).Add<Label>();
    label.m_fitsWidth = true;
    Frames(1);

    label.SetText("1,000,000");
    Frames(1);
    EXPECT_GT(label.GetRect().Size().x, 150);
    // Two nested groups each pad 10 on both sides, 40 in all, and the new width passes through
    // both in a single frame.
    EXPECT_FLOAT_EQ(outer.Get<RectTransform>().Size().x, label.GetRect().Size().x + 40);
}

}  // namespace
}  // namespace Quillo
