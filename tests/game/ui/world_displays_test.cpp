/*
 * Checks displays tied to things in the world: scaling widgets, screen followers, a health bar, a
 * percentage tag and a door arrow. The fixture supplies a target in the world and a follower on
 * the canvas that tracks it through a camera, and tests move the target and compare screen
 * positions. Other tests build their display in an author callback, so that its references are set
 * before its hooks run. Time moves just when a test steps frames, which lets instant changes be
 * told from animated ones.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "game/ui/displays/health_bar.h"
#include "game/ui/displays/highlight_door.h"
#include "game/ui/displays/interaction_displays.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/ui/displays/ui_follower.h"
#include "game/world/tiles/tilemap.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

// Holds the target that followers track and builds the widgets that several tests share. A final
// scale of 2 is used so that a widget at its final size can't be mistaken for one at the ordinary
// scale of 1.
class WorldDisplays : public CanvasTest {
protected:
    TransformTweenAnim& Popping()
    {
        return Spawn<TransformTweenAnim>([](TransformTweenAnim& anim) { anim.m_finalScale = 2; });
    }

    /// A widget that follows a point straight ahead of the camera.
    UIFollower& Follower(float lerpSpeed)
    {
        Spawn<Camera>();
        // The author callback is empty: the target and the speed are set once the follower exists,
        // so its creation hooks run without a target.
        auto& follower = Spawn<UIFollower>([](UIFollower&) {}, &m_canvas);
        follower.transformToFollow = &m_target;
        follower.lerpX = true;
        follower.m_lerpSpeed = lerpSpeed;
        return follower;
    }

    // Valid once the test has stored its follower in m_follower, which starts out null.
    float ScreenX() const { return m_follower->GetTransform().Position().x; }

    Object& m_target = Object::Create("Target");
    UIFollower* m_follower = nullptr;
};

TEST_F(WorldDisplays, AScaledWidgetChangesOnlyWhenAskedForAChange)
{
    TransformTweenAnim& anim = Popping();
    // A scale of 0.5 is neither zero nor the final 2, so any tween started by mistake would change
    // it.
    anim.GetTransform().SetLocalScale(0.5f);
    anim.SetShown(true);  // Already shown: nothing starts, whatever its scale.
    RunFor(0.5);
    EXPECT_EQ(anim.GetTransform().LocalScale().x, 0.5f);

    anim.SetShown(false);
    RunFor(0.2);
    EXPECT_TRUE(anim.GetObject().IsActive());  // Shrinking still.
    RunFor(0.2);
    EXPECT_FALSE(anim.GetObject().IsActive());

    // Showing starts from zero at once, before a frame has run, and then grows to the final scale.
    anim.SetShown(true);
    EXPECT_EQ(anim.GetTransform().LocalScale().x, 0);
    RunFor(0.5);
    EXPECT_EQ(anim.GetTransform().LocalScale(), Vec3(2));

    // An instant change stops the tween that runs, and its deactivation with it.
    anim.SetShown(false);
    RunFor(0.1);
    anim.Show(true, true);
    // Longer than the shrinking takes, so a deactivation left over from the stopped tween would
    // come to light.
    RunFor(0.5);
    EXPECT_TRUE(anim.GetObject().IsActive());
    EXPECT_EQ(anim.GetTransform().LocalScale(), Vec3(2));
}

TEST_F(WorldDisplays, AnAxisLeftOutKeepsItsScale)
{
    TransformTweenAnim& anim = Popping();
    anim.m_doZ = false;
    anim.GetTransform().SetLocalScale(Vec3(1, 1, 3));
    // A widget counts as shown to begin with, and showing it again would start nothing. Hiding it
    // instantly first makes the next call a real change. Neither of them may write to z, which
    // stays 3 while x and y end at 2.
    anim.Show(false, true);
    anim.SetShown(true);
    RunFor(0.5);
    EXPECT_EQ(anim.GetTransform().LocalScale(), Vec3(2, 2, 3));
}

// The speed is the share of the remaining distance covered in a frame, limited to between 0 and 1:
// a speed of 0.5 goes half of the way, 4 acts like 1, and -1 acts like 0.
TEST_F(WorldDisplays, SmoothingMakesUpItsShareOfTheLagEachFrame)
{
    const struct {
        float lerpSpeed;
        float shareAfterAFrame;  ///< Of the way to the new point.
    } cases[] = {{0.5f, 0.5f}, {1, 1}, {4, 1}, {0, 0}, {-1, 0}};
    for (const auto& each : cases) {
        m_target.SetPosition({0, 0, 10});
        m_follower = &Follower(each.lerpSpeed);
        Frames(1);
        const float before = ScreenX();
        m_target.SetPosition({2, 0, 10});
        // The place given by UpdateFollow(true) is taken as the whole way, so the expected shares
        // don't depend on how the camera projects the target.
        const float after = [&] {
            m_follower->UpdateFollow(true);
            return ScreenX();
        }();
        m_follower->UpdateFollow(false);
        EXPECT_NEAR(ScreenX(), before + (after - before) * each.shareAfterAFrame, 0.01f) << each.lerpSpeed;
        // Destroyed before the next round builds its own, so that one follower at a time tracks
        // the target.
        m_follower->GetObject().Destroy();
        Frames(1);
    }
}

TEST_F(WorldDisplays, AWidgetStaysPutWithoutATargetOrACamera)
{
    m_target.SetPosition({0, 0, 10});
    m_follower = &Follower(1);
    Frames(1);
    // The first frame has placed the widget. Once the target is destroyed, later frames must leave
    // it exactly there.
    const float placed = ScreenX();
    m_target.Destroy();
    Frames(2);
    EXPECT_EQ(ScreenX(), placed);
    EXPECT_FALSE(IndicatorsUtilities::WorldToUI({}));  // In the camera's own plane.
}

TEST_F(WorldDisplays, AHealthBarStaysWithinItsRangeAndFadesInOnlyFromUnseen)
{
    auto& bar = Spawn<HealthBar>([&](HealthBar& health) {
        health.m_uiFollower = health.GetObject().Add<UIFollower>();
        health.m_canvasGroup = health.GetObject().Add<CanvasGroup>();
        health.m_gaugeObject = &Node({}, {100, 20}, &health.GetObject());
        health.m_healthGauge = health.m_gaugeObject->Add<Image>();
        health.m_healthGradient = Node({}, {100, 20}, &health.GetObject()).Add<Image>();
    });
    // The last argument starts the bar unseen, at alpha 0.
    bar.Init(&m_target, 10, true);
    EXPECT_EQ(bar.m_canvasGroup->m_alpha, 0);

    // Health is held between 0 and the maximum of 10: taking 25 leaves an empty gauge, and adding
    // the largest integer leaves a full one. A health of 2.5 then fills 2.5 / 10 = 0.25 of it.
    bar.RemoveHealth(25);
    EXPECT_EQ(bar.m_healthGauge->m_fill, 0);
    bar.AddHealth(INT32_MAX);
    EXPECT_EQ(bar.m_healthGauge->m_fill, 1);
    bar.UpdateHealth(2.5f);
    EXPECT_EQ(bar.m_healthGauge->m_fill, 0.25f);

    bar.Show();
    RunFor(1);
    bar.Hide();
    RunFor(0.2);
    bar.Show();  // Half-way out: it goes on fading out.
    RunFor(1);
    EXPECT_EQ(bar.m_canvasGroup->m_alpha, 0);

    // With a maximum of 0 the fill can't be a quotient, since 3 / 0 is infinite in floating point.
    // The gauge reads empty instead.
    bar.Init(&m_target, 0, false);
    bar.UpdateHealth(3);
    EXPECT_EQ(bar.m_healthGauge->m_fill, 0);  // Of no maximum.
}

TEST_F(WorldDisplays, ACollectAllTagReadsWholePercentsRoundedDown)
{
    auto& tag = Spawn<CollectAllDisplay>(
        [&](CollectAllDisplay& display) { display.m_textDisplay = display.GetObject().Add<Label>(); });
    // Rounding down keeps 0.999 at 99%, so 100% appears when the fill is really complete. NaN and
    // infinity have no integer value to convert to, and read as 0%.
    const std::pair<float, std::string_view> cases[] = {
        {0.999f, "99%"}, {1, "100%"}, {0, "0%"}, {NAN, "0%"}, {INFINITY, "0%"}};
    for (const auto& [fill, text] : cases) {
        tag.RefreshCollectDisplay(fill);
        EXPECT_EQ(tag.m_textDisplay->Text(), text) << fill;
    }
}

TEST_F(WorldDisplays, ADoorArrowBobsOnceTheTilemapHasLoadedAndStopsWithTheDoor)
{
    Object& arrow = Object::Create("Arrow");
    auto& door = Spawn<HighlightDoor>([&](HighlightDoor& highlight) { highlight.m_highlightArrow = &arrow; });
    // As a child of the door, the arrow is destroyed along with it below.
    arrow.SetParent(&door.GetObject());
    RunFor(0.5);
    EXPECT_EQ(arrow.LocalPosition(), Vec3());

    // The event puts the arrow at its start height within the call, before any frame runs.
    Tilemap::onTilemapLoaded.Raise();
    EXPECT_EQ(arrow.LocalPosition().y, -0.9f);
    // Follows the arrow for 240 frames, 4 seconds, and keeps the lowest point, as the overshoot is
    // brief and a single reading could miss it.
    float lowest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        lowest = std::min(lowest, arrow.LocalPosition().y);
    }
    EXPECT_LT(lowest, -1.2f);  // The elastic drop overshoots.
    EXPECT_GT(arrow.LocalPosition().y, -1.5f);

    // The door's listener goes with it, and the arrow's tween with the arrow.
    door.GetObject().Destroy();
    // Lets the destruction take effect before the event is raised again. The arrow is gone by
    // then, and its address serves just as the key to look for a tween.
    Frames(1);
    Tilemap::onTilemapLoaded.Raise();
    EXPECT_FALSE(Tweens::IsTweening(&arrow));
}

}  // namespace
}  // namespace Quillo
