/*
 * Checks how long offer bubbles live and how they cross the screen, by running frames and looking
 * at positions, mirroring, hit boxes and handles. The fixture builds a bare bubble, and the tests
 * add the lifetime component under test and wire its fields by hand. A bubble first loses its hit
 * box and is destroyed a little later, so the tests look at the two separately.
 */
#include "engine/canvas/image.h"
#include "engine/platform/screen.h"
#include "game/activities/offers/bubble_lifetimes.h"
#include "support/canvas_test.h"

namespace Quillo {
namespace {

class BubbleLifetimes : public CanvasTest {
protected:
    /// A bubble in the middle of the screen, with its graphic and hit box.
    Object& Bubble()
    {
        Object& bubble = m_canvas.AddChild("Bubble");
        bubble.Add<RectTransform>().Place(Anchor::kCenter, Anchor::kCenter, {}, Vec2(200));
        m_graphic = Node({}, Vec2(200), &bubble).Get<RectTransform>();
        m_hitBox = Node({}, Vec2(200), &bubble);
        return bubble;
    }

    FlyingOverScreenRectTfm& Flight(Vec2 duration)
    {
        Object& bubble = Bubble();
        auto& flight = bubble.Add<FlyingOverScreenRectTfm>();
        flight.m_rectTfm = bubble.Get<RectTransform>();
        flight.m_graphicTfm = m_graphic;
        flight.m_hitBoxGO = m_hitBox;
        flight.m_minMaxSinYOffset = {0, 0};
        flight.m_sinMinMaxSpeed = {1, 1};
        flight.m_minMaxHorizontalDuration = duration;
        // The graphic is mirrored at each turn, and the sign of its x scale is how the test
        // notices that a new crossing has begun.
        flight.m_invertXArray = {m_graphic};
        return flight;
    }

    // Both handles belong to the bubble built last; another call of Bubble() redirects them.
    Handle<RectTransform> m_graphic;
    Handle<Object> m_hitBox;
};

TEST_F(BubbleLifetimes, TheFlightCrossesFromTheRightEdgeToTheLeftAndBackAtNewHeightsInTheMiddleHalf)
{
    constexpr float kStep = 15;  ///< What a crossing of two seconds covers in a frame, and more.
    FlyingOverScreenRectTfm& flight = Flight({2, 2});
    const Vec2 screen = Screen::Size();
    const float edge = screen.x / 2 + flight.m_spriteXOffset;
    // Where each crossing sets out, seen in the frame that mirrors the graphic.
    std::vector<Vec2> starts;
    float facing = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames(1);
        // Facing begins at 0, so the first mirrored frame counts as a start too. Six seconds of
        // two-second crossings give three starts: right, left, right.
        if (const float now = m_graphic->GetTransform().LocalScale().x; now != facing && now != 0) {
            starts.push_back(flight.m_rectTfm->AnchoredPosition());
            facing = now;
            EXPECT_EQ(facing, starts.size() % 2 == 1 ? -1 : 1) << "the first crossing goes left";
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i].x, i % 2 == 0 ? edge : -edge, kStep) << "crossing " << i;
        EXPECT_LE(std::abs(starts[i].y), screen.y / 4);
    }
    EXPECT_NE(starts[0].y, starts[1].y);
    EXPECT_NE(starts[1].y, starts[2].y);
}

TEST_F(BubbleLifetimes, TheFlightEndsWhenItsTravelTimeIsSpentEvenWithCrossingsOfNoDuration)
{
    // At 2.5 s a crossing, the six seconds run out one second into the third, so the end cannot
    // hang on a finished crossing. A duration of zero must neither end the flight early nor stall
    // it.
    for (const float crossing : {2.5f, 0.0f}) {
        const Handle<FlyingOverScreenRectTfm> flight = Flight({crossing, crossing});
        RunFor(5.9);
        EXPECT_TRUE(m_hitBox->IsActive()) << crossing;
        RunFor(0.2);
        EXPECT_FALSE(m_hitBox->IsActive()) << crossing;
        RunFor(0.5);
        EXPECT_FALSE(flight) << crossing;
    }
}

TEST_F(BubbleLifetimes, HiddenWhileEndingABubbleGoesAtOnceAndHiddenBeforeItsGaugeWaits)
{
    for (const bool ending : {false, true}) {
        Object& bubble = Bubble();
        auto& lifetime = bubble.Add<RadialLifetimeFilled>();
        lifetime.m_graphicTfm = m_graphic;
        lifetime.m_hitBoxGO = m_hitBox;
        lifetime.m_fillImage = m_graphic->GetObject().Add<Image>();
        const Handle<RadialLifetimeFilled> alive = lifetime;
        RunFor(3);
        if (ending)
            lifetime.Despawn();
        const float fill = lifetime.m_fillImage->m_fill;
        bubble.SetActive(false);
        RunFor(10);
        EXPECT_EQ(bool(alive), !ending);
        // The ending bubble is destroyed by now, so its reference must not be used any more.
        if (ending)
            continue;
        EXPECT_EQ(lifetime.m_fillImage->m_fill, fill) << "the gauge waits while hidden";
        bubble.SetActive(true);
        // Three seconds before hiding and 3.1 after make 6.1 of visible life, enough to end it;
        // the ten hidden seconds do not count.
        RunFor(3.1);
        EXPECT_FALSE(m_hitBox->IsActive());
        RunFor(1.7);
        EXPECT_FALSE(alive);
    }
}

}  // namespace
}  // namespace Quillo
