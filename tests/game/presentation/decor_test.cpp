/*
 * Runs the decorations of the scene: lamp strips, a link between two points, looping movers and an
 * event relay. Most tests spawn a component with its fields set in the builder, let time run, then
 * read transforms, colours or blend weights. Tweens are looked up by the transform they move,
 * which shows whether an animation started and whether it ended with its component.
 */
#include "engine/motion/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/presentation/decor/decor_anims.h"
#include "game/ui/widgets/interface_movers.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using Decor = RuntimeTest;
using Mode = LedBehavior::Mode;
using LoopType = LedBehavior::LoopType;

TEST(LedPasses, VisitTheLampsInTheOrderOfTheirLoop)
{
    struct Case {
        int count;
        Mode mode;
        LoopType loop;
        bool reversed;
        std::vector<int> order;
    };
    // A PingPong pass leaves out the lamp it sets off from, because the pass before ended there:
    // four lamps give 1, 2, 3 and then 2, 1, 0. A single lamp thus leaves nothing to visit.
    // OneByTwo has no order of single lamps, even with six.
    const Case cases[] = {
        {4, Mode::Mono, LoopType::PingPong, false, {1, 2, 3}},
        {4, Mode::Mono, LoopType::PingPong, true, {2, 1, 0}},
        {4, Mode::Switch, LoopType::Default, false, {0, 1, 2, 3}},
        {4, Mode::Switch, LoopType::Inverse, true, {3, 2, 1, 0}},
        {1, Mode::Mono, LoopType::PingPong, false, {}},
        {0, Mode::Mono, LoopType::Default, false, {}},
        {6, Mode::OneByTwo, LoopType::Yoyo, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LedBehavior::PassOrder(c.count, c.mode, c.loop, c.reversed), c.order) << c.count;
}

TEST_F(Decor, LedStripsRunALightAndSwapTheirPatternWithoutSpinningOnEmptyGroups)
{
    std::vector<MeshRenderer*> lamps;
    auto& leds = Spawn<LedBehavior>([&](LedBehavior& behaviour) {
        const auto strip = [&](int count, Mode mode, LoopType loop, float delay) {
            LedBehavior::LedGroup& group = behaviour.m_ledGroups.emplace_back();
            for (int index = 0; index < count; ++index) {
                auto& lamp = behaviour.GetObject().AddChild("Led").Add<MeshRenderer>();
                group.leds.push_back(lamp);
                lamps.push_back(&lamp);
            }
            group.mode = mode;
            group.loopType = loop;
            group.delay = delay;
        };
        // These two strips have no lamp to step through and no delay. A loop that waits only
        // between lamps would never give the frame back, and the test would hang here.
        strip(0, Mode::Mono, LoopType::Default, 0);
        strip(1, Mode::Mono, LoopType::PingPong, 0);
        strip(4, Mode::Mono, LoopType::PingPong, 0.5f);
        strip(4, Mode::OneByTwo, LoopType::Yoyo, 0.5f);
    });
    // Reads four lamps from a place in the flat list. The empty strip adds none and the next adds
    // lamp 0, so the PingPong strip starts at 1 and the OneByTwo strip at 5.
    const auto lit = [&](size_t first) {
        std::vector<bool> on;
        for (size_t index = first; index < first + 4; ++index)
            on.push_back(lamps[index]->m_material.color == kWhite);
        return on;
    };
    Frames(1);
    EXPECT_EQ(lit(1), std::vector<bool>({false, true, false, false}));
    // The odd lamps are lit on a forward pass.
    EXPECT_EQ(lit(5), std::vector<bool>({false, true, false, true}));
    // The light goes on to lamp 3 and turns back to 2 without lighting 3 twice. The number in each
    // pair only labels a failure.
    for (const auto& [lamp, pattern] : {std::pair{2, std::vector<bool>{false, false, true, false}},
                                        std::pair{3, std::vector<bool>{false, false, false, true}},
                                        std::pair{2, std::vector<bool>{false, false, true, false}}}) {
        RunFor(0.5);
        EXPECT_EQ(lit(1), pattern) << lamp;
    }
    // After 1.5 s the pattern has swapped three times, so the even lamps are lit.
    EXPECT_EQ(lit(5), std::vector<bool>({true, false, true, false}));
    EXPECT_TRUE(leds.GetObject().IsActive());
}

TEST_F(Decor, ALinkWhoseEndsMeetGrowsBackWhenTheyPart)
{
    Object& from = Object::Create("From");
    Object& to = Object::Create("To", nullptr);
    to.SetPosition({0, 4, 0});
    auto& link = Spawn<CylinderLink>([&](CylinderLink& made) {
        made.m_tfmFrom = from;
        made.m_tfmTo = to;
    });
    Frames(1);
    // The scale along the link is half the distance, 4 / 2 = 2, and the link sits midway between
    // its ends.
    EXPECT_FLOAT_EQ(link.GetTransform().LocalScale().y, 2);
    EXPECT_TRUE(IsNear(link.GetTransform().Position(), {0, 2, 0}));

    // Ends that meet give a length of 0 and no direction. The next length must come from the
    // distance alone, since scaling up from the present 0 would stay at 0.
    to.SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(link.GetTransform().LocalScale().y, 0);
    to.SetPosition({6, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(link.ScaleRatio(), 1);
    EXPECT_FLOAT_EQ(link.GetTransform().LocalScale().y, 3);
    // The link's long axis is its up, which now points along x from one end to the other.
    EXPECT_TRUE(IsNear(link.GetTransform().Up(), {1, 0, 0}, 1e-4f));
}

// A chosen axis gets a full 360 degrees, while the others keep the angle they had.
TEST_F(Decor, ARotatorTurnsFullyOnlyAboutItsChosenAxes)
{
    EXPECT_EQ(RotateAnim::TurnOf({10, 20, 30}, false, true, false), Vec3(10, 360, 30));
    EXPECT_EQ(RotateAnim::TurnOf({10, 20, 30}, true, false, true), Vec3(360, 20, 360));
}

TEST_F(Decor, AMoverOnItsOwnAxesFollowsItsTilt)
{
    auto& mover = Spawn<UpAndDownAnim>([](UpAndDownAnim& made) {
        made.GetTransform().SetLocalEuler({0, 0, 90});
        made.m_animSpace = UpAndDownAnim::AnimSpace::LOCAL;
        made.m_length = 2;
        made.m_speed = 1;
        made.m_easeType = Ease::Linear;
    });
    // Turned by 90 degrees about z, the object's own up lies along the x axis. A mover that used
    // the world's up would change y, which the last check rules out.
    const Vec3 up = mover.GetTransform().Up();
    // A length of 2 at speed 1 takes 2 s, so the mover is at its far end when the run stops.
    RunFor(2);
    EXPECT_TRUE(IsNear(mover.GetTransform().Position(), up * 2.0f, 0.05f));
    EXPECT_NEAR(mover.GetTransform().Position().y, 0, 1e-4f);
}

TEST_F(Decor, AnimationsOfNoLengthAreNotStarted)
{
    auto& rotator = Spawn<RotateAnim>([](RotateAnim& made) {
        made.m_rotateTFM = made.GetTransform();
        made.m_rotationTime = 0;
    });
    // A duration worked out as length over speed would divide by zero here.
    auto& mover = Spawn<UpAndDownAnim>([](UpAndDownAnim& made) { made.m_speed = 0; });
    auto& light = Spawn<TurningLight>([](TurningLight& made) {
        made.m_model = made.GetTransform();
        made.m_controlPoints = {{{10, 0, 0}, 0, 0, Ease::Linear}};
    });
    Frames(3);
    EXPECT_FALSE(Tweens::IsTweening(&rotator.GetTransform()));
    EXPECT_FALSE(Tweens::IsTweening(&mover.GetTransform()));
    // The light is looked up by its transform and by the component itself, as a tween could be
    // held under either.
    EXPECT_FALSE(Tweens::IsTweening(&light.GetTransform()));
    EXPECT_FALSE(Tweens::IsTweening(&light));
}

TEST_F(Decor, AWantedPosterPumpsItsFirstBlendShapeAndAPlainMeshIsLeftAlone)
{
    auto& poster = Spawn<WantedBlendAnim>([](WantedBlendAnim& made) {
        auto& renderer = made.GetObject().Add<MeshRenderer>();
        renderer.m_blendWeights = {0};
        made.m_skinnedMeshRenderer = renderer;
    });
    // This mesh has no blend weights, so writing to the first would be out of range.
    auto& plain = Spawn<WantedBlendAnim>(
        [](WantedBlendAnim& made) { made.m_skinnedMeshRenderer = made.GetObject().Add<MeshRenderer>(); });
    // The weight climbs from 0 to 100 in the first second and falls back in the next.
    RunFor(1);
    EXPECT_NEAR(poster.GetObject().Get<MeshRenderer>().m_blendWeights[0], 100, 0.5f);
    RunFor(1);
    EXPECT_NEAR(poster.GetObject().Get<MeshRenderer>().m_blendWeights[0], 0, 0.5f);
    EXPECT_TRUE(plain.GetObject().Get<MeshRenderer>().m_blendWeights.empty());
}

TEST_F(Decor, ADecorationTakenOffItsObjectLeavesItStill)
{
    std::vector<Component*> decorations = {
        &Spawn<BoatAnim>(),
        &Spawn<SpeakerAnim>(),
        &Spawn<UpAndDownAnim>(),
        &Spawn<RotateAnim>([](RotateAnim& made) { made.m_rotateTFM = made.GetTransform(); }),
        &Spawn<GarageAnim>([](GarageAnim& made) { made.m_wrenchTFM = made.GetTransform(); }),
        &Spawn<JewelryAnim>([](JewelryAnim& made) { made.m_jewelTFM = made.GetTransform(); }),
    };
    RunFor(0.3);
    // The transforms are gathered while the components are still there, because the last loop
    // needs them after the removal.
    std::vector<Transform*> transforms;
    for (Component* decoration : decorations)
        transforms.push_back(&decoration->GetTransform());
    for (size_t index = 0; index < decorations.size(); ++index) {
        // Without this check, an animation that had never started would pass the last loop as
        // well.
        EXPECT_TRUE(Tweens::IsTweening(transforms[index])) << index;
        decorations[index]->Remove();
    }
    Frames(2);
    for (size_t index = 0; index < transforms.size(); ++index)
        EXPECT_FALSE(Tweens::IsTweening(transforms[index])) << index;
}

TEST_F(Decor, AnEventRelayIgnoresAnIndexOutOfRange)
{
    int calls = 0;
    auto& relay = Spawn<AnimationEventRelay>(
        [&](AnimationEventRelay& made) { made.events = {{}, {Callback<>(this, [&] { ++calls; })}}; });
    // Entry 0 exists but holds no callback, and -1 and 2 lie outside the list, so only the final 1
    // counts.
    for (const int index : {-1, 0, 2, 1})
        relay.TriggerEvent(index);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Quillo
