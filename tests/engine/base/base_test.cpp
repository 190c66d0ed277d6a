/*
 * Checks the small building blocks that other code leans on: handles and events that must outlast
 * their targets, and the edge cases of number conversion, angles, random draws and curves. The
 * tests need no running game, as each builds its own objects.
 */
#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

// Keeps the values in the order they arrive, so a test can tell which calls came and when. Handles
// and events notice its death through Tracked.
struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Handle, EmptiesWithItsTargetEvenWhenTheSlotIsReused)
{
    auto first = std::make_unique<Listener>();
    const Handle<Listener> handle = *first;
    first.reset();
    Listener second;
    // Equal upper halves show that the second listener took over the freed slot, so the old handle
    // has to tell the two apart by the rest of its key.
    EXPECT_EQ(Handle<Listener>(second).GetLifetime().Key() >> 32, handle.GetLifetime().Key() >> 32);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(1), CheckFailure);
}

TEST(Event, ARaiseWorksOnASnapshotAndSkipsTheDead)
{
    Event<int> event;
    Listener first, removed, added;
    auto destroyed = std::make_unique<Listener>();
    // Changes the event in the middle of a raise. The first raise still reaches removed, passes
    // over destroyed and does not yet reach added; the second reaches added alone.
    event.Add(&first, [&] {
        event.RemoveAll(&first);
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed.get(), &Listener::Hear);

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(removed.heard, std::vector{1});
    EXPECT_EQ(added.heard, std::vector{2});
    EXPECT_EQ(event.Count(), 1);
}

TEST(Event, SurvivesReentryAndItsOwnDestruction)
{
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    // The inner raise destroys the event, yet goes on to Hear(1) from its snapshot; the outer one
    // then finishes with Hear(0).
    event->Add(&listener, [&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
    event->Add(&listener, &Listener::Hear);
    event->Raise(0);
    EXPECT_EQ(listener.heard, (std::vector{1, 0}));
}

TEST(Numbers, SaturateAndRoundHalfToEven)
{
    EXPECT_EQ(SaturatingCast<uint64_t>(-1.5f), 0);
    EXPECT_EQ(SaturatingCast<uint64_t>(std::nanf("")), 0);
    EXPECT_EQ(SaturatingCast<uint64_t>(0x1p64f), UINT64_MAX);
    EXPECT_EQ(SaturatingCast<int>(-kInfinity), INT32_MIN);
    EXPECT_EQ(SaturatingCast<int>(UINT64_MAX), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(UINT64_MAX, 1), UINT64_MAX);
    EXPECT_EQ(SaturatingSubtract(uint64_t(1), 2), 0);
    EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Math, AnglesFollowTheAxesAndReadBackWithinATurn)
{
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({-30, 400, -10})), {330, 40, 350}));
    EXPECT_TRUE(IsNear(ToEuler(FromEuler({0, 123, 0})), {0, 123, 0}));
    // Looking straight up, yaw and roll turn about the same axis and many angle triples mean one
    // rotation, so the rotations are compared and not the angles.
    const Quat upright = FromEuler({-90, 0.7f, 90});
    EXPECT_LT(Angle(FromEuler(ToEuler(upright)), upright), 0.1f);
    EXPECT_TRUE(IsNear(LookRotation(kUp) * kForward, kUp));
    EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3(0));
}

TEST(Random, KeepsToItsRangesAndRepeatsForASeed)
{
    RandomGenerator random(5);
    std::map<int, int> drawn;
    for (int i = 0; i < 1000; ++i) {
        // The upper end is left out, so the draws are -1, 0 and 1; an empty range gives its lower
        // end.
        ++drawn[random.Range(-1, 2)];
        EXPECT_LE(Length(random.InUnitSphere()), 1);
        EXPECT_LE(Length(random.InUnitCircle()), 1);
    }
    EXPECT_EQ(drawn.size(), 3);
    EXPECT_EQ(drawn.rbegin()->first, 1);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(RandomGenerator(5).Next(), RandomGenerator(5).Next());
    EXPECT_NE(RandomGenerator(5).Next(), RandomGenerator(6).Next());

    std::vector<int> cards{1, 2, 3, 4, 5, 6}, again = cards;
    RandomGenerator(7).Shuffle(cards);
    RandomGenerator(7).Shuffle(again);
    EXPECT_EQ(cards, again);
    EXPECT_NE(cards, (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(std::ranges::is_permutation(cards, std::vector{1, 2, 3, 4, 5, 6}));
}

TEST(Curve, PassesThroughItsKeysAndNeverOvershoots)
{
    const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(7), 0);
    // Lies between two keys of the same value, where a smooth curve could bulge above 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 1);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 4}}).Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace Quillo
