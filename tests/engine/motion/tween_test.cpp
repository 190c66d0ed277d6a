/*
 * Tweens of one object's position, scale and rotation run over simulated frames, and the tests
 * compare the values at chosen moments with ones worked out by hand. The fixture supplies the
 * object, a linear slide along X and a counting callback that several tweens may share. Linear
 * easing keeps the expected values simple proportions of time. Because time advances only through
 * RunFor and Frames, the moments sampled are exact to a frame.
 */
#include "engine/motion/tweens.h"
#include "engine/scene/time.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

class TweenTest : public RuntimeTest {
protected:
    Tween SlideTo(float x, float seconds)
    {
        return Tweens::LocalMove(m_object, Axis::X, x, seconds).SetEase(Ease::Linear);
    }
    float X() const { return m_object->LocalPosition().x; }

    // A handle tests false once its object is destroyed, which lets a test check the destruction
    // without touching a dead object.
    Handle<Object> m_object = Object::Create("Moved");
    int m_calls = 0;
    const Callback<> m_count{this, [this] { ++m_calls; }};
};

TEST(Ease, MatchesTheStandardCurves)
{
    // Two of the values by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc at 0.6 is 1 -
    // sqrt(1 - 0.36) = 0.2. The Back and Elastic curves leave the range 0 to 1, so results must
    // not be clamped.
    const std::tuple<const char*, float, float> cases[] = {
        {"Linear", 0.3f, 0.3f},        {"OutQuad", 0.5f, 0.75f},    {"InCubic", 0.5f, 0.125f},
        {"InOutSine", 0.25f, 0.1464f}, {"OutBack", 0.5f, 1.0877f},  {"InOutBack", 0.25f, -0.0997f},
        {"OutBounce", 0.5f, 0.7656f},  {"OutElastic", 0.1f, 1.25f}, {"InCirc", 0.6f, 0.2f},
    };
    for (const auto& [name, t, expected] : cases)
        EXPECT_NEAR(Eased(EaseNamed(name).value(), t), expected, 1e-3f) << name;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnGameTimeWhileInactive)
{
    // The object moves to 4 after the tween is made but before its delay ends, so the slide must
    // start from 4. After one second, half of it delay, X is 4 + 6 / 2 = 7. A time scale of 0 then
    // holds it there.
    const Tween tween = SlideTo(10, 1).SetDelay(0.5f).OnComplete(m_count);
    m_object->SetLocalPosition({4, 0, 0});
    m_object->SetActive(false);
    RunFor(1);
    EXPECT_NEAR(X(), 7, 1e-3f);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(X(), 7, 1e-3f);
    Time::SetScale(1);
    RunFor(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsAtASpeedAndReportsEachPass)
{
    // With a speed base the 8 means units per second, so each pass of 4 units takes half a second.
    // At 0.75 the way back is half done, at 2. By 1.25 both passes are over and X is 0 again.
    SlideTo(4, 8).SetSpeedBased().SetLoops(2, Loop::Yoyo).OnStepComplete(m_count);
    RunFor(0.75);
    EXPECT_NEAR(X(), 2, 1e-3f);
    RunFor(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(m_calls, 2);

    // An endless loop of passes without length could spin forever within one frame. It must end
    // instead.
    const Tween timeless = SlideTo(1, 0).SetLoops(kForever);
    Frames(1);
    EXPECT_FALSE(timeless.IsActive());
}

TEST_F(TweenTest, ASequenceKeepsItsTimelineAndRestartsFromItsFirstValues)
{
    // One round lasts 1.5 seconds: slide to 2 until 0.5, with the scale alongside it, then the
    // callback, a wait until 1, and the slide to 6.
    Tweens::Sequence(this)
        .Append(SlideTo(2, 0.5f))
        .Join(Tweens::Scale(m_object, Axis::Y, 3, 0.25f))
        .AppendCallback(m_count)
        .AppendInterval(0.5f)
        .Append(SlideTo(6, 0.5f))
        .SetLoops(kForever);
    RunFor(0.75);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(m_object->LocalScale().y, 3);
    RunFor(0.5);
    EXPECT_NEAR(X(), 4, 1e-3f);
    EXPECT_EQ(m_calls, 1);
    // At 1.75 the second round is 0.25 in, and X is 1, halfway from 0 to 2. Had the slide read its
    // start afresh, it would be on the way from 6 and show 4.
    RunFor(0.5);
    EXPECT_NEAR(X(), 1, 1e-3f);
    RunFor(0.5);
    EXPECT_EQ(m_calls, 2);
}

TEST_F(TweenTest, KillingSkipsTheCallbackAndCompletingRunsIt)
{
    // Killing leaves the tween unfinished and silent, while completing jumps to the end value and
    // runs the callback. The two seconds afterwards show that neither fires late, so the count
    // stays 1.
    SlideTo(1, 1).OnComplete(m_count);
    Tweens::Kill(m_object);
    SlideTo(5, 1).OnComplete(m_count);
    Tweens::Complete(m_object);
    EXPECT_EQ(X(), 5);
    RunFor(2);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TweenTest, ACallbackMayKillItsTweenOrDestroyItsTarget)
{
    // Declared ahead of its assignment so that the update callback can capture it by reference.
    // The kill comes from inside the tween's own update, before its completion is reported, and so
    // the count stays 0.
    Tween tween;
    tween = SlideTo(1, 0).OnComplete(m_count).OnUpdate(this, [&] { tween.Kill(); });
    // The target is destroyed by the first pass, at 0.1 seconds, which must also end the endless
    // loop.
    const Tween endless = SlideTo(9, 0.1f).SetLoops(kForever).OnStepComplete(this, [&] { m_object->Destroy(); });
    RunFor(1);
    EXPECT_EQ(m_calls, 0);
    EXPECT_FALSE(m_object);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, TheNewerOfTwoWinsAndOneRestartedEveryFrameAdvances)
{
    // Both slides run side by side for the full second, and the newer one decides the value.
    SlideTo(-100, 1);
    SlideTo(10, 1);
    RunFor(1);
    EXPECT_EQ(X(), 10);
    // Each new tween starts where the last one left X and lives for a single frame, a sixth of its
    // 0.1 seconds. So the distance to 20 shrinks by a sixth each time, and after 60 rounds it is
    // far below 0.01. If a tween's first frame didn't advance it, X would stay at 10.
    for (int i = 0; i < 60; ++i) {
        Tweens::Kill(m_object);
        SlideTo(20, 0.1f);
        Frames(1);
    }
    EXPECT_NEAR(X(), 20, 0.01f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTheWholeTurn)
{
    // From 10 to 330 the short way is 40 degrees back, so halfway is -10, or 350; the long way
    // would give 170. The additive turn then keeps its full 720: a quarter of it from 330 is 510,
    // or 150.
    m_object->SetLocalEuler({0, 10, 0});
    Tweens::LocalRotate(m_object, Vec3(0, 330, 0), 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_TRUE(IsNear(m_object->LocalEuler(), {0, 350, 0}, 0.01f));
    RunFor(0.5);
    Tweens::LocalRotate(m_object, Vec3(0, 720, 0), 1, Turn::Additive).SetEase(Ease::Linear);
    RunFor(0.25);
    EXPECT_TRUE(IsNear(m_object->LocalEuler(), {0, 150, 0}, 0.01f));
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan)
{
    Tweens::PunchScale(m_object, Vec3(0.5f), 0.5f);
    Tweens::ShakePosition(m_object, kOne, 0.5f);
    // Four frames in, both must be well away from rest, or the check of their end would pass for
    // tweens that did nothing.
    Frames(4);
    EXPECT_GT(m_object->LocalScale().x, 1.4f);
    EXPECT_GT(Length(m_object->LocalPosition()), 0.1f);
    RunFor(1);
    EXPECT_TRUE(IsNear(m_object->LocalScale(), kOne));
    EXPECT_TRUE(IsNear(m_object->LocalPosition(), {}));
}

TEST_F(TweenTest, AShakeTurnsEachSwingAsideFromTheLastByAtMostItsRandomness)
{
    // Six swings a second, so that a swing's end falls on every tenth frame.
    const auto swingEnds = [this](float randomness) {
        // Starting at the origin makes the position itself the offset of the swing, so normalizing
        // it gives the swing's direction.
        m_object->SetLocalPosition({});
        Tweens::ShakePosition(m_object, kOne, 1, 6, randomness);
        std::vector<Vec3> ends;
        for (int swing = 1; swing < 6; ++swing) {
            Frames(10);
            ends.push_back(Normalized(m_object->LocalPosition()));
        }
        // Five swings have taken 50 frames. The sixth lands at rest, and 0.2 seconds more take the
        // shake past its full second.
        RunFor(0.2);
        return ends;
    };
    for (const float randomness : {0.0f, 30.0f, 120.0f}) {
        float widest = 0;
        const std::vector<Vec3> ends = swingEnds(randomness);
        // Each end is compared with the reverse of the one before: 0 degrees is a swing straight
        // back, and at a randomness of 30 the angle may reach 30. The clamp is there because
        // rounding can push the product just past 1, where acos has no result.
        for (size_t i = 1; i < ends.size(); ++i)
            widest = std::max(widest, Degrees(std::acos(std::clamp(Dot(ends[i], -ends[i - 1]), -1.0f, 1.0f))));
        EXPECT_LE(widest, randomness + 0.5f) << randomness;
        if (randomness > 0)
            EXPECT_GT(widest, 1.0f) << randomness;
        EXPECT_TRUE(IsNear(m_object->LocalPosition(), {})) << randomness;
    }
}

TEST_F(TweenTest, AJumpArcsAndLandsAPauseHoldsItAndACurvePassesThroughItsKeys)
{
    // Two jumps in one second take half a second each, so at 0.25 the first is at its top: height
    // 2, and a quarter of the way along X.
    const Tween jump = Tweens::LocalJump(m_object, {4, 0, 0}, 2, 2, 1);
    RunFor(0.25);
    EXPECT_TRUE(IsNear(m_object->LocalPosition(), {1, 2, 0}, 0.01f));
    jump.Pause();
    RunFor(1);
    EXPECT_FALSE(jump.IsPlaying());
    EXPECT_NEAR(X(), 1, 0.01f);
    jump.Play();
    RunFor(0.75);
    EXPECT_EQ(m_object->LocalPosition(), Vec3(4, 0, 0));

    // The curve reaches 1 at half time and stays flat, so X must be 10 at 0.5 and still 10 at
    // 0.75, without overshooting between the keys.
    SlideTo(10, 1).SetEase(Curve{{0, 0}, {0.5f, 1}, {1, 1}});
    RunFor(0.5);
    EXPECT_NEAR(X(), 10, 0.01f);
    RunFor(0.25);
    EXPECT_NEAR(X(), 10, 0.01f);
}

TEST_F(TweenTest, TypingOverwritesWhatIsShownFromTheLeftKeepingCodePointsAndTagsWhole)
{
    // The list of texts shown begins with the one already there. A tag gets no step of its own:
    // "é<size=9>" appears in one go, and é, two bytes long, is never cut in half.
    const struct {
        std::string under, text;
        std::vector<std::string> shown;
    } cases[] = {
        {"", "é<size=9>b", {"", "é<size=9>", "é<size=9>b"}},
        // A shown text that starts the new one stays whole while the rest is typed.
        {"Hey", "Hey you", {"Hey", "Hey ", "Hey y", "Hey yo", "Hey you"}},
        // What is left of a longer one goes once the new one is whole.
        {"...", "Hi", {"...", "H..", "Hi"}},
        {"é<color=red>éé", "ab", {"é<color=red>éé", "a<color=red>éé", "ab"}},
    };
    for (const auto& each : cases) {
        std::string label = each.under;
        std::vector<std::string> shown{label};
        Tweens::TypeText(
            this, each.text, 0.5f, [&] { return label; },
            [&](std::string_view text) {
                label = text;
                // Many frames pass between two characters, so only changes are kept.
                if (shown.back() != label)
                    shown.push_back(label);
            });
        // Typing takes half a second, so it is over before the label and the list captured by
        // reference go out of scope.
        RunFor(1);
        EXPECT_EQ(shown, each.shown) << each.text;
    }
}

}  // namespace
}  // namespace Quillo
