/*
 * Checks how an Animator turns clips, parameters and layers into the poses of objects, and how
 * mistakes in animation files are reported. The fixture parses a skeleton of two bones and four
 * clips, links them into a controller, and Make builds a matching rig whose clip events are
 * gathered in m_events. Tests set parameters, play some frames and compare positions worked out by
 * hand. A rig made as a figure keeps its pose in skin matrices and moves its bone objects only
 * where something depends on them.
 */
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/animation/script.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

constexpr std::string_view kSkeleton = "Lift 0 0 0\nArm 0 1 0 on Lift\n";
// At full weight, high lifts Lift by 4 and pushes Arm 4 to the right, so a blend weight can be
// read straight off a position.
constexpr std::string_view kClips = R"(
clip low 1 loop   Lift.move 0 0 0  Arm.move 0 0 0  at 0.5 event Tick low
clip high 1 loop  Lift.move 0 4 0  Arm.move 4 0 0  at 0.5 event Tick high
clip rise 0.5     Lift.move 0 0 0  event Begin
                  at 1 linear  Lift.move 0 2 0
clip spin 1 loop  Lift 0 0 0  at 1 linear Lift 0 360 0
)";

class AnimatorTest : public RuntimeTest {
protected:
    AnimatorTest()
    {
        // The motions point into m_clips, so that vector must not be resized while the controller
        // is in use.
        const auto motion = [this](int clip, float threshold = 0) {
            return AnimationController::Motion{&m_clips[clip], threshold};
        };
        // Rest blends low into high as Height goes from 0 to 2. The transition from Rest to High
        // fades over 1 s, and the one from Rise to Rest has no condition but waits for the clip's
        // end. The second layer reaches only Arm and starts with no weight.
        m_controller = {.skeleton = &m_skeleton,
                        .parameters = {{"Height"}, {"Raised"}, {"Jump", true}},
                        .layers = {{.states = {{"Rest", {motion(0), motion(1, 2)}, 0},
                                               {"High", {motion(1)}},
                                               {"Rise", {motion(2)}},
                                               {"Spin", {motion(3)}}},
                                    .transitions = {{0, 1, {{1}}, 0, 1},
                                                    {1, 0, {{1, false}}, 0, 0},
                                                    {0, 2, {{2}}, 0, 0},
                                                    {2, 0, {}, 1, 0}}},
                                   {.maskBone = 1, .weight = 0, .states = {{"Out", {motion(1)}}}}}};
    }

    Animator& Make(bool isFigure = false)
    {
        Object& root = Object::Build("Rig", nullptr, [&](Object& rig) {
            // Lift is put at x 1, unlike in the skeleton, where it is at 0. This shows whether
            // clips move objects from their own places.
            m_lift = rig.AddChild("Lift", {1, 0, 0});
            m_arm = m_lift->AddChild("Arm", {0, 1, 0});
            if (isFigure)
                rig.Add<SkinnedMeshRenderer>();
            rig.Add<Animator>(m_controller).onAnyClipEvent.Add(this, [this](const ClipEvent& event) {
                m_events += event.name + event.argument + ' ';
            });
        });
        return root.Get<Animator>();
    }

    // Has to be declared before m_clips, which is parsed against it.
    Skeleton m_skeleton = Skeleton::Parse({kSkeleton, "test"});
    std::vector<Clip> m_clips = Clip::Parse({kClips, "test"}, m_skeleton);
    AnimationController m_controller;
    Handle<Object> m_lift;
    Handle<Object> m_arm;
    std::string m_events;
};

TEST_F(AnimatorTest, BlendsFadesAndMasksFromWhereTheObjectsWerePut)
{
    Animator& animator = Make();
    animator.SetFloat("Height", 0.5f);
    Frames(1);
    // Height 0.5 of 2 gives high a quarter of the weight: 4 / 4 = 1 upwards, with x 1 kept from
    // the object's own place.
    EXPECT_TRUE(IsNear(m_lift->LocalPosition(), {1, 1, 0}));

    animator.SetLayerWeight(1, 0.5f);
    Frames(1);
    EXPECT_TRUE(IsNear(m_lift->LocalPosition(), {1, 1, 0}));
    // The base layer puts Arm at x 1 and the second at 4; half of each gives 2.5. Lift is outside
    // the mask and stays.
    EXPECT_TRUE(IsNear(m_arm->LocalPosition(), {2.5f, 1, 0}));

    animator.SetBool("Raised", true);
    RunFor(0.5);
    // Halfway through the fade of 1 s, Lift is midway between 1 and 4.
    EXPECT_TRUE(IsNear(m_lift->LocalPosition(), {1, 2.5f, 0}));

    animator.Rebind();
    EXPECT_FALSE(animator.Play("Absent"));
    EXPECT_TRUE(animator.Play("Spin"));
    animator.m_speed = 2;
    RunFor(0.75 + 1.0 / 12);
    // 0.8333 s at speed 2 is 1.6667 laps, and the last 0.6667 of a lap is 240 degrees.
    EXPECT_NEAR(m_lift->LocalEuler().y, 240, 0.1f);
}

TEST_F(AnimatorTest, ATriggerHoldsUntilATransitionConsumesIt)
{
    Animator& animator = Make();
    animator.Play("High");
    animator.SetBool("Raised", true);
    animator.SetTrigger("Jump");
    // High has no transition on Jump, so the trigger stays set through these frames.
    Frames(5);
    EXPECT_EQ(animator.StateName(), "High");
    animator.SetBool("Raised", false);
    // One step goes from High to Rest, and the next spends the waiting trigger on Rise.
    Frames(2);
    EXPECT_EQ(animator.StateName(), "Rise");
    RunFor(0.7);
    EXPECT_EQ(animator.StateName(), "Rest");
    EXPECT_EQ(m_events, "Begin ");
}

TEST_F(AnimatorTest, EachLapRaisesTheEventsOfTheStrongerClipOnce)
{
    Animator& animator = Make(true);
    int ticks = 0;
    animator.OnClipEvent("Tick").Add(this, [&] { ++ticks; });
    RunFor(1);
    // High now has three quarters of the weight, so its Tick is raised and that of low is not.
    animator.SetFloat("Height", 1.5f);
    RunFor(1);
    EXPECT_EQ(m_events, "Ticklow Tickhigh ");
    RunFor(100);
    EXPECT_EQ(ticks, 102);

    animator.OnClipEvent("Tick").Add(this, [&] { animator.GetObject().SetActive(false); });
    // At 60 frames a second, speed 300 would make 5 laps in one frame. The listener switches the
    // object off at the first Tick, and the remaining ones must not follow.
    animator.m_speed = 300;
    Frames(2);
    EXPECT_EQ(ticks, 103);
}

TEST_F(AnimatorTest, AFiguresBonesMoveForWhatTheyCarryAndNeverForDrawing)
{
    Animator& animator = Make(true);
    animator.SetFloat("Height", 2);
    Frames(1);
    // The arm was placed at 1, 1 and the clip shifts it by 4, 4. Only the matrix shows this, while
    // the bone object itself has not moved.
    EXPECT_TRUE(IsNear(animator.SkinMatrices()[1] * Vec4(1, 1, 0, 1), {5, 5, 0}));
    EXPECT_TRUE(IsNear(m_arm->Position(), {1, 1, 0}));

    Object& tool = m_arm->AddChild("Tool");
    Frames(1);
    EXPECT_TRUE(IsNear(tool.Position(), {5, 5, 0}));

    tool.SetActive(false);
    auto& pinned = Spawn<ParentConstraint>();
    pinned.m_source = m_arm;
    pinned.m_positionOffset = kForward;
    // A lap lasts 1 s, so starting one frame short of a quarter and playing one frame ends at
    // exactly 90 degrees. The offset forward then points right, which takes the constraint from 1,
    // 1 to 2, 1.
    animator.Play("Spin", 0, 0.25f - kFrameTime);
    Frames(1);
    EXPECT_TRUE(IsNear(pinned.GetTransform().Position(), {2, 1, 0}));
    EXPECT_TRUE(IsNear(pinned.GetTransform().Forward(), kRight));
}

TEST_F(AnimatorTest, ADisabledAnimatorHandsItsPoseToTheBonesAndFollowsThem)
{
    Animator& animator = Make(true);
    animator.SetFloat("Height", 2);
    Frames(1);
    animator.SetEnabled(false);
    EXPECT_TRUE(IsNear(m_lift->Position(), {1, 4, 0}));
    // With the animator off, the bones lead: Lift moved from its place at 1, 0 to 1, 9 shifts the
    // skin by 0, 9.
    m_lift->SetPosition({1, 9, 0});
    Frames(1);
    EXPECT_TRUE(IsNear(animator.SkinMatrices()[0] * Vec4(0, 0, 0, 1), {0, 9, 0}));
}

TEST(AnimationFiles, AMistakeNamesItsLineAndWhatWasExpected)
{
    const Skeleton skeleton = Skeleton::Parse({kSkeleton, "test"});
    const auto clips = [&](std::string_view text) { Clip::Parse({text, "bad"}, skeleton); };
    const auto controller = [](std::string_view text) { AnimationController::Parse({text, "bad"}); };
    const struct {
        std::function<void(std::string_view)> parse;
        const char* text;
        const char* message;
    } cases[] = {
        {clips, "clip a 1\n\nLeg 0 0 0", "bad: line 3: expected a bone and what it does, not \"Leg\""},
        {clips, "clip a 1 Arm 0 x 0", "bad: line 1: expected three numbers, not \"x\""},
        {clips, "clip a 1\nArm.reach 0 0 0", "bad: line 2: expected the end of a limb, not \"Arm\""},
        {controller, "extends person\nMove -> Nowhere", "bad: line 2: expected a state, not \"Nowhere\""},
        {controller, "extends person\nstate A idle b", "bad: line 2: expected the end of the line, not \"b\""},
        {controller, "skeleton person", "bad: line 1: expected a state in every layer"},
    };
    for (const auto& [parse, text, message] : cases) {
        try {
            parse(text);
            // Reached only if the parser did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const FatalError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace Quillo
