/*
 * Drives the runtime frame by frame and checks when hooks, routines, clocks, scene loads and input
 * take effect. Tracer and the Marks routines append short words to one shared trace, which tests
 * compare as text, so a hook that runs twice, early or not at all shows up. TakeTrace empties the
 * trace as it reads it, so the next expectation covers only what was written since.
 */
#include "engine/base/event.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

ClassWide<std::string> g_trace;

std::string TakeTrace() { return std::exchange(*g_trace, {}); }

/// Writes each hook into the trace as "name.hook ".
class Tracer : public Component {
public:
    std::function<void()> m_onCreate = [] {};
    std::function<void()> m_onUpdate = [] {};

    void Note(std::string_view what) const { *g_trace += fmt::format("{}.{} ", GetObject().Name(), what); }

private:
    void OnCreate() override { Note("create"), m_onCreate(); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"), m_onUpdate(); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Bare : Component {};

// Parameters are taken by value because the coroutine keeps them in its frame; references to a
// caller's temporaries would dangle after the first wait. The callback comes before the second
// mark, which shows whether a routine that stops itself still finishes its current stretch.
Routine Marks(std::string mark, Wait wait, std::function<void()> between = [] {})
{
    *g_trace += mark + "1 ";
    co_await wait;
    between();
    *g_trace += mark + "2 ";
    co_await wait;
    *g_trace += mark + "3 ";
}

Routine Nesting()
{
    co_await Marks("inner", NextFrame());
    *g_trace += "outer ";
}

Routine MakeAndLook()
{
    co_await NextFrame();
    Object::Create("made").Add<Tracer>();
    co_await NextFrame();
    *g_trace += "resumed ";
}

using SceneTest = RuntimeTest;

TEST_F(SceneTest, HooksRunInOrderParentsFirst)
{
    // The child gets its Tracer first, yet the parent's hooks lead: the order follows the tree,
    // not the order of adding, and no hook runs until the callback is done.
    Object& a = Object::Build("a", nullptr, [](Object& root) {
        root.AddChild("b").Add<Tracer>();
        root.Add<Tracer>();
        EXPECT_EQ(*g_trace, "");
    });
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");
    Frames(1);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.step b.step a.update b.update a.late b.late ");

    a.SetActive(false);
    Frames(1);
    a.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable ");

    const Handle<Object> child = a.Children().front();
    a.Destroy();
    // A second Destroy adds nothing, so each teardown hook shows once. The object lives through
    // the frame, and its late update still precedes its disable.
    a.Destroy();
    Frames(1);
    EXPECT_TRUE(TakeTrace().ends_with("b.late a.disable b.disable a.destroy b.destroy "));
    EXPECT_FALSE(child);
    EXPECT_EQ(m_runtime->ObjectCount(), 0);
}

TEST_F(SceneTest, WhatAnEarlierHookDeactivatesWaitsForItsCreation)
{
    Object& a = Object::Build("a", nullptr, [](Object& root) {
        Object& child = root.AddChild("b");
        child.Add<Tracer>();
        // This comes before the child's own turn, so it skips create and enable. Both run later
        // inside SetActive(true), without waiting for a frame.
        root.Add<Tracer>().m_onCreate = [&child] { child.SetActive(false); };
    });
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
    a.FindDescendant("b")->SetActive(true);
    EXPECT_EQ(TakeTrace(), "b.create b.enable ");
}

TEST_F(SceneTest, AFailedCheckCostsOneHookAndNamesItsObject)
{
    Object::Create("a").Add<Tracer>().m_onUpdate = [] { Handle<Object>()->Destroy(); };
    Object::Create("b").Add<Tracer>();
    Frames(1);
    EXPECT_NE(TakeTrace().find("b.update"), std::string::npos);
    EXPECT_EQ(TakeLog(Log::Level::Error),
              std::vector<std::string>{"Tracer on a: followed an empty handle to Quillo::Object"});
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromItsOwnEventRoutineOrAfterADelay)
{
    struct Bomb : Component {
        Event<> onLit;
    };
    const Handle<Bomb> bomb = Spawn<Bomb>();
    bomb->onLit.Add(bomb.Get(), [&] { bomb->GetObject().Destroy(); });
    // The object is destroyed from inside its own running routine. That routine still runs on to
    // its next wait and writes r2, but r3 never comes.
    bomb->StartRoutine(Marks("r", NextFrame(), [&] { bomb->onLit.Raise(); }));
    const Handle<Object> delayed = Object::Create("delayed");
    delayed->Destroy(0.5f);

    RunFor(0.4);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(TakeTrace(), "r1 r2 ");
    EXPECT_TRUE(delayed);
    RunFor(0.15);
    EXPECT_FALSE(delayed);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseEvenThroughAFlattenedParent)
{
    Object& parent = Object::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(2);
    Object& child = Object::Create("child");
    child.SetPosition({3, 2, 3});
    child.SetParent(&parent);
    // The child is 2 along world x from the parent. A yaw of 90 degrees turns the parent's z axis
    // onto world x and its scale halves the distance, which gives (0, 0, 1).
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(child.WorldScale(), kOne));

    parent.SetLocalScale(0);
    // No local position reaches (9, 9, 9) under a scale of zero, so the old one has to survive: at
    // scale 2, (0, 0, 1) is (3, 2, 3) again.
    child.SetPosition({9, 9, 9});
    parent.SetLocalScale(2);
    EXPECT_TRUE(IsNear(child.Position(), {3, 2, 3}));
    EXPECT_THROW(parent.SetParent(&child), CheckFailure);
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocks)
{
    auto& owner = Spawn<Bare>();
    owner.StartRoutine(Marks("game", Seconds(0.1f)));
    owner.StartRoutine(Marks("real", RealSeconds(0.1f)));
    owner.StartRoutine(Marks("end", EndOfFrame()));
    EXPECT_EQ(TakeTrace(), "game1 real1 end1 ");
    // A frame lasts 1/60 s, so waits of 0.1 s end on the sixth frame. Once the scale is zero, only
    // the real clock reaches its third mark.
    Frames(5);
    EXPECT_EQ(TakeTrace(), "end2 end3 ");
    Frames(1);
    EXPECT_EQ(TakeTrace(), "game2 real2 ");
    Time::SetScale(0);
    Frames(60);
    EXPECT_EQ(TakeTrace(), "real3 ");
}

TEST_F(SceneTest, ALongFrameIsCappedAndAPhysicsStepSeesTheFixedStep)
{
    struct Clocks : Component {
        void OnPhysicsStep() override { steps.push_back(Time::Delta()); }
        void OnUpdate() override { frame = Time::Delta(); }
        std::vector<float> steps;
        float frame = 0;
    };
    auto& clocks = Spawn<Clocks>();
    Time::SetScale(2);
    // The frame of 0.5 s is cut to kMaxFrameTime, then doubled by the scale: game time gains 0.2 s
    // in 12 fixed steps, while real time gains the full 0.5 s. Sleep adds to real time alone.
    m_runtime->Step(0.5);
    EXPECT_EQ(clocks.frame, 2 * Time::kMaxFrameTime);
    EXPECT_EQ(clocks.steps, std::vector(12, Time::FixedStep()));
    m_runtime->Sleep(60);
    EXPECT_NEAR(Time::Real(), 60.5, 1e-9);
    EXPECT_NEAR(Time::Now(), 0.2, 1e-6);
}

TEST_F(SceneTest, WholeSpansOfFramesReadExactlyHoweverLateInTheRun)
{
    const double start = Time::Now();
    Frames(60);
    EXPECT_EQ(Time::Since(start), 1.0);
    // Late in a run, and from a stamp that falls between whole seconds.
    Frames(60 * 1800 + 37);
    const double spotted = Time::Now();
    Frames(900);
    EXPECT_EQ(Time::Since(spotted), 15.0);
    // One more frame must pass 15, which shows that the equality above is not the result of coarse
    // rounding.
    Frames(1);
    EXPECT_GT(Time::Since(spotted), 15.0);
    // Single-precision frame times would have drifted by a tenth of a millisecond by now.
    EXPECT_NEAR(Time::Now() - start, (60 + 60 * 1800 + 37 + 901) / 60.0, 1e-6);
}

TEST_F(SceneTest, ARoutineEndsForGoodWithItsNestedOnesWhenStoppedOrDeactivated)
{
    auto& owner = Spawn<Bare>();
    owner.StartRoutine(Nesting());
    Frames(2);
    EXPECT_EQ(TakeTrace(), "inner1 inner2 inner3 outer ");

    owner.StartRoutine(Nesting()).Stop();
    RoutineHandle self;
    self = owner.StartRoutine(Marks("self", NextFrame(), [&] { self.Stop(); }));
    // Deactivating the owner also ends its other routines: "late" is due after "off" in the same
    // frame, and writes nothing more even when the owner is active again.
    owner.StartRoutine(Marks("off", NextFrame(), [&] { owner.GetObject().SetActive(false); }));
    owner.StartRoutine(Marks("late", NextFrame()));
    Frames(1);
    EXPECT_FALSE(owner.StartRoutine(Marks("never", NextFrame())).IsRunning());
    owner.GetObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(TakeTrace(), "inner1 self1 off1 late1 self2 off2 ");
}

TEST_F(SceneTest, WhatARoutineMakesHasStartedBeforeItResumes)
{
    Spawn<Bare>().StartRoutine(MakeAndLook());
    Frames(2);
    // Routines resume between update and late update. The new object starts in the frame that made
    // it, then gets a step and an update before the routine goes on.
    EXPECT_EQ(TakeTrace(), "made.create made.enable made.start made.late made.step made.update resumed made.late ");
}

TEST_F(SceneTest, ASceneLoadsOverFramesAndSparesWhatIsKept)
{
    const Template<Tracer> tracer{"new", [](Object& root) { root.Add<Tracer>(); }};
    EXPECT_FALSE(tracer.Prototype().IsLive());
    const Handle<Object> old = Object::Create("old");
    const Handle<Object> kept = old->AddChild("kept");
    kept->KeepAcrossScenes();

    // One of the two steps runs per frame, hence a progress of 0.5 after the first. The swap waits
    // for the third frame, and kept survives it although its parent does not.
    Scenes::Register("next", {[&](Object& root) { tracer.Instantiate(&root); }, [](Object&) {}});
    Scenes::Load("next");
    Frames(1);
    EXPECT_EQ(Scenes::Progress(), 0.5f);
    Frames(1);
    EXPECT_TRUE(old);
    EXPECT_EQ(TakeTrace(), "");
    Frames(1);
    EXPECT_EQ(TakeTrace(), "new.create new.enable ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ANewRuntimeBeginsAfresh)
{
    static StaticEvent<> onSomething;
    onSomething.Add(this, [] {});
    *g_trace = "stale";
    Time::SetScale(0);
    // Static state outlives the runtime object, so a new runtime has to clear listeners,
    // class-wide values and the time scale, or one test would affect the next.
    m_runtime.emplace();
    EXPECT_EQ(onSomething.Count(), 0);
    EXPECT_EQ(*g_trace, "");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, ATapWithinOneFrameStillShowsBothPhases)
{
    // Both phases arrive before a frame runs and are handed out one per frame, so code that polls
    // once a frame sees each.
    Input::FeedTouch(0, TouchPhase::Began, {1, 1});
    Input::FeedTouch(0, TouchPhase::Ended, {1, 1});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Frames(1);
        ASSERT_EQ(Input::Touches().size(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    Frames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(SceneTest, TwoFingersAndTheBackKeyAlwaysCountAndLettersOnlyWhenAllowed)
{
    for (int finger = 0; finger < 3; ++finger)
        Input::FeedTouch(finger, TouchPhase::Began, {1, 1});
    Input::FeedKey(Key('N'));
    Input::FeedKey(Key::Back);
    Frames(1);
    EXPECT_EQ(Input::Touches().size(), 2);
    EXPECT_FALSE(Input::WasPressed(Key('N')));
    EXPECT_TRUE(Input::WasPressed(Key::Back));

    Input::EnableLetterKeys(true);
    Input::FeedKey(Key('N'));
    // A press counts for one frame: Back was fed before the previous one and is over by now.
    Frames(1);
    EXPECT_TRUE(Input::WasPressed(Key('N')));
    EXPECT_FALSE(Input::WasPressed(Key::Back));
}

}  // namespace
}  // namespace Quillo
