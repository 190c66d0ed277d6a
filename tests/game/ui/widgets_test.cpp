/*
 * Runs canvas widgets, and two recolouring groups, in a simulated runtime and reads back what they
 * leave on their objects. A test wires a widget's fields by hand, as no prefab does it here, calls
 * the widget and then steps time with RunFor or Frames at 60 frames a second. What is checked
 * before the next step must therefore have happened at once, and what is checked after it may be
 * the work of a tween. Durations are chosen to land inside an animation or well past its end.
 */
#include "engine/canvas/icons.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/color/quillo_image.h"
#include "game/ui/color/quillo_sprite_renderer.h"
#include "game/ui/fades/fade_effects.h"
#include "game/ui/widgets/auto_bounce_rect_tfm.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"
#include "game/ui/widgets/page_points.h"
#include "game/ui/widgets/progress_bar.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

using Widgets = CanvasTest;

// A change cut short by the next one must not call the finish action, and neither must an instant
// one. Of the four changes made here, just the last runs to its end, so one finish is counted.
TEST_F(Widgets, ASlidingElementReportsOnlyTheAnimatedChangeThatRunsToItsEnd)
{
    Object& node = Node({}, {100, 100});
    auto& sliding = node.Add<MoveAndFadeRectTransform>();
    sliding.m_rectTfm = node.Get<RectTransform>();
    sliding.m_canvasGroup = node.Add<CanvasGroup>();
    sliding.m_HideOffset = {0, 100};
    sliding.m_setActiveFalseWhenNotVisible = true;
    int finishes = 0;
    sliding.onTweenFinishAction = {this, [&] { ++finishes; }};

    // The second argument makes the change instant: no frame runs before the checks. The node's
    // centre is at (50, 50), so the hide offset of (0, 100) puts it at (50, 150).
    sliding.SetVisible(false, true);
    EXPECT_EQ(sliding.m_rectTfm->AnchoredPosition(), Vec2(50, 150));
    EXPECT_FALSE(node.IsActive());

    // Poses are numbers here: 1 is the visible one, and 2 counts as not visible. IsVisible answers
    // for the pose asked for, before any movement. The 0.2 seconds, 12 frames, are too short for a
    // change to finish, so the next call interrupts it.
    for (const int pose : {1, 2, 1}) {
        sliding.SetVisible(pose);
        EXPECT_EQ(sliding.IsVisible(), pose == 1);
        RunFor(0.2);
    }
    RunFor(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(node.IsActive());
    EXPECT_EQ(sliding.m_canvasGroup->m_alpha, 1);
    EXPECT_TRUE(IsNear(node.Position(), {50, 50, 0}));
}

// Hiding overrides the canvas group's pointer flag and showing gives the authored value back, so
// the widget has to remember that value across a hide.
TEST_F(Widgets, AHiddenElementLetsThePointerThroughAndAShownOneKeepsItsOwnRule)
{
    // Both values are needed: a widget that simply set the flag to true when shown would pass with
    // the first alone.
    for (const bool blocks : {true, false}) {
        Object& node = Node({}, {100, 100});
        auto& sliding = node.Add<MoveAndFadeRectTransform>();
        sliding.m_rectTfm = node.Get<RectTransform>();
        sliding.m_canvasGroup = node.Add<CanvasGroup>();
        sliding.m_canvasGroup->m_blocksPointer = blocks;

        sliding.SetVisible(false, true);
        EXPECT_FALSE(sliding.m_canvasGroup->m_blocksPointer);
        sliding.SetVisible(true);
        EXPECT_EQ(sliding.m_canvasGroup->m_blocksPointer, blocks);
        // An animated hide leaves the flag as it was until the fade has ended, whereas the instant
        // hide above clears it at once.
        sliding.SetVisible(false);
        RunFor(0.1);
        EXPECT_EQ(sliding.m_canvasGroup->m_blocksPointer, blocks) << "while it fades out";
        RunFor(1);
        EXPECT_FALSE(sliding.m_canvasGroup->m_blocksPointer);
    }
}

TEST_F(Widgets, ABouncingElementRestsFirstAndIsLeftAtItsOwnSize)
{
    // The rectangle is added and assigned inside the author callback, so that the field is filled
    // before the component's hooks run. The lambda is generic, which makes the type of b dependent
    // and the template keyword necessary.
    auto& bounce = Spawn<AutoBounceRectTfm>([](auto& b) { b.m_rectTfm = b.GetObject().template Add<RectTransform>(); });
    RunFor(0.7);
    EXPECT_EQ(bounce.GetTransform().LocalScale(), kOne);
    RunFor(0.15);
    EXPECT_GT(bounce.GetTransform().LocalScale().x, 1.1f);
    // Disabled in mid-bounce, at more than 1.1 times its size. The frames that follow would show a
    // tween that still wrote to the scale.
    bounce.SetEnabled(false);
    RunFor(0.1);
    EXPECT_EQ(bounce.GetTransform().LocalScale(), kOne);
}

// Lowering the page count hides surplus dots instead of destroying them: after 5 and then 3 pages
// the list still holds five, while the search through the children finds three.
TEST_F(Widgets, PageDotsAreReusedAndAHiddenOneChangesAtOnce)
{
    auto& dots = Spawn<PagePointManager>();
    // The inner rectangle is the dot's own, so the scale read from the dot's transform below is
    // the one that the widget animates.
    dots.m_pointPrefab = {"Dot", [](Object& root) { root.Add<PagePoint>().m_inner = root.Add<RectTransform>(); }};
    dots.SetPageCount(5);
    dots.SetPageCount(3);
    EXPECT_EQ(dots.m_points.size(), 5u);
    EXPECT_EQ(dots.GetObject().FindAllInChildren<PagePoint>().size(), 3u);

    // Dot 4 is hidden and must reach its scale before a frame runs. Dots 0 and 1 are visible and
    // are given 0.6 seconds to get there.
    dots.SetPageIndex(1);
    EXPECT_EQ(dots.m_points[4]->GetTransform().LocalScale().x, 0);
    RunFor(0.6);
    EXPECT_EQ(dots.m_points[0]->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(dots.m_points[1]->GetTransform().LocalScale().x, 1);
}

TEST_F(Widgets, AProgressBarKeepsToTheSegmentsItHolds)
{
    auto& bar = Spawn<UI::ProgressBar>();
    bar.m_segmentTemplate = {"Segment", [](Object& root) { root.Add<Image>(); }};
    // Draws the bar as text, with # for a filled segment and a dot for another, in the order in
    // which the children are found. The length thus checks the segment count as well.
    const auto show = [&](int progress, int maxProgress) {
        bar.SetProgress(progress, maxProgress);
        std::string look;
        for (const Image* segment : bar.GetObject().FindAllInChildren<Image>())
            look += segment->m_color == UI::ProgressBar::kFilledColor ? '#' : '.';
        return look;
    };
    EXPECT_EQ(show(2, 5), "##...");
    // Progress is held between zero and the maximum, and a negative maximum gives no segments. The
    // bar showed five segments just before, so three characters also mean that the surplus two are
    // no longer found.
    EXPECT_EQ(show(9, 3), "###");
    EXPECT_EQ(show(-1, 2), "..");
    EXPECT_EQ(show(1, -4), "");
}

// The values set on the group reach the image through FindAllChildImages and then UpdateAspect, so
// both must run before the vertices are built.
TEST_F(Widgets, ARecolouredImageLaysOutItsTwoQuadsDifferently)
{
    auto& group = Node({}, {200, 100}).Add<QuilloCanvasGroup>();
    auto& image = Node({}, {200, 100}, &group.GetObject()).Add<QuilloImage>();
    image.m_color = {0.5f, 1.2f, 1, 0.2f};
    image.gradientType = QuilloImage::GradientType::Vertical;
    image.gradientColor = {1, 0, 0, 1};
    group.hueShift = 0.25f;
    group.grayscale = 0.75f;
    group.FindAllChildImages();
    group.UpdateAspect();

    // The image's colour in bytes: 0.5 becomes 0x80, and 1.2 is cut to 1 and becomes 0xFF. Without
    // a sprite the first vertex keeps this colour in spite of the gradient.
    const Color32 own = Color::Hex(0x80FFFF, 0.2f);
    auto quad = image.UpdateVerteces();
    EXPECT_EQ(quad[0].color, own);
    EXPECT_EQ(quad[0].channels[1], Vec4(0.25f, 1, 1, 0));
    EXPECT_EQ(quad[0].channels[2], Vec4(0.75f, 0, 0, 0));

    // With a sprite the gradient applies: vertex 0 takes the gradient's red at the image's alpha
    // of 0.2, and vertex 2 keeps the image's own colour. Hue and grayscale now share one channel.
    // Keeping the aspect of a square icon in a 200 by 100 rectangle gives a 100 by 100 quad, whose
    // corner is at (50, 50).
    image.m_sprite = Icons::Get("cash");
    image.m_preservesAspect = true;
    quad = image.UpdateVerteces();
    EXPECT_EQ(quad[0].color, Color32(Color(1, 0, 0, 0.2f)));
    EXPECT_EQ(quad[2].color, own);
    EXPECT_TRUE(IsNear(Vec3(quad[2].position, 0), {50, 50, 0}));
    EXPECT_EQ(quad[2].channels[2], Vec4(0.75f, 0.25f, 1, 1));

    // A sprite of no height has no aspect to keep, so the quad fills the whole rectangle, with its
    // corner at (100, 50).
    image.m_sprite.size.y = 0;
    EXPECT_EQ(image.UpdateVerteces()[2].position, Vec2(100, 50));
}

TEST_F(Widgets, ARecolouredSpriteWritesOnlyWhatItsMaterialHas)
{
    auto& renderer = Spawn<SpriteRenderer>();
    renderer.m_material = SpriteRenderer::Recolorable();
    // Taken out before the recolouring components are added, so that a write of the tint would
    // have to create the entry again.
    renderer.m_material.values.Remove("_Tint");
    renderer.GetObject().Add<QuilloSpriteRenderer>();

    auto& group = renderer.GetObject().Add<QuilloSpriteGroup>();
    group.saturation = 0.5f;
    group.FindAllSprites();
    group.UpdateAspect();
    EXPECT_EQ(renderer.m_material.GetFloat("_Saturation"), 0.5f);
    EXPECT_FALSE(renderer.m_material.values.Contains("_Tint"));
}

TEST_F(Widgets, AColourFadeCoversFromWhereItStandsAndOnlyTheLastFadeCallsBack)
{
    Object& node = Node({}, {100, 100});
    auto& fade = node.Add<SimpleFade>();
    fade.m_image = node.Add<Image>();
    fade.m_image->m_color = Color(0, 0, 0, 0);
    fade.m_blockModal = node.AddChild("Block");
    // Collects the callbacks in order, so one comparison shows both which fades reported and how
    // often.
    std::string calls;

    fade.FadeIn(1, {this, [&] { calls += "covered "; }}, false);
    RunFor(0.5);
    EXPECT_FALSE(fade.m_blockModal->IsActiveSelf());
    const float halfway = fade.m_image->m_color.a;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);

    // A reveal in mid-cover starts from the alpha reached, and the cover never reports.
    fade.FadeOut(1, {this, [&] { calls += "revealed"; }}, true);
    // The last argument of a fade decides whether the blocking object is switched on: the cover
    // passed false and left it off. It goes off again when the reveal ends.
    EXPECT_TRUE(fade.m_blockModal->IsActiveSelf());
    Frames(1);
    EXPECT_LE(fade.m_image->m_color.a, halfway);
    RunFor(1.1);
    EXPECT_EQ(calls, "revealed");
    EXPECT_EQ(fade.m_image->m_color.a, 0);
    EXPECT_FALSE(fade.m_blockModal->IsActiveSelf());
    EXPECT_TRUE(node.IsActive()) << "the image stays, transparent";

    // Its black screen is left to the cover it already shows.
    fade.ShowBlackScreen();
    EXPECT_EQ(fade.m_image->m_color.a, 0);
}

}  // namespace
}  // namespace Quillo
