/*
 * Pins the rules of the lowrider game through static functions, so no scene or runtime is needed.
 * A tap is judged by its distance from a note, the judgement moves the gauge, and the gauge's fill
 * picks a reward step. The rest covers which wheels bounce, which note a camera cut waits for and
 * what a chart yields when read. The scoring tests use a default-made config, so their numbers
 * change with its defaults.
 */
#include "engine/base/data.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"
#include "game/minigames/lowrider/lowrider_minigame_ui.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

using enum TimingJudgement;
using Config = GameConfig::LowriderMinigameConfig;

TEST(LowriderRulesTest, ATapIsJudgedByItsDistanceFromTheNoteBoundsIncluded)
{
    const Config config;
    struct Case {
        float songTime;
        TimingJudgement judgement;
    };
    // In float, 10.6f - 10 and 10 - 9.4f both come out slightly above 0.6f. A plain comparison
    // with a limit of 0.6f would turn these two BADs into NONE, so the bound needs some tolerance.
    for (const Case& each : {Case{10, PERFECT},
                             {10.2f, PERFECT},
                             {9.8f, PERFECT},
                             {10.25f, GOOD},
                             {9.5f, GOOD},
                             {10.5f, GOOD},
                             {10.55f, BAD},
                             {9.4f, BAD},
                             {10.6f, BAD},
                             {10.65f, NONE},
                             {8, NONE}})
        EXPECT_EQ(LowriderMinigameUI::JudgementAt(10, each.songTime, config), each.judgement) << each.songTime;
}

TEST(LowriderRulesTest, ATapTakesTheBestOfTheFirstThreeNotesAndOfEqualsTheEarlier)
{
    const Config config;
    struct Case {
        // The timings ascend in each case, so the first three are also the earliest three.
        std::vector<float> timings;
        float songTime;
        // Holds the index into timings with its judgement, or nothing when none of the candidates
        // is within reach.
        std::optional<std::pair<size_t, TimingJudgement>> tapped;
    };
    const std::vector<Case> cases{
        {{4, 5, 6}, 2, std::nullopt},                 // nothing within reach: no miss, no change
        {{4, 5, 6}, 4.45f, {{0, GOOD}}},              // the late note's GOOD beats the next one's BAD
        {{4, 4.5f, 6}, 4.45f, {{1, PERFECT}}},        // a later note judged better wins
        {{4.3f, 4.6f}, 4.45f, {{0, PERFECT}}},        // of equals, the earlier
        {{4, 4.3f, 4.6f, 5.9f}, 5.9f, std::nullopt},  // a closer fourth note is no candidate
        {{5.9f}, 5.9f, {{0, PERFECT}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(LowriderMinigameUI::TappedNote(each.timings, each.songTime, config), each.tapped) << each.songTime;
}

// With a share of 0.1, PERFECT adds 0.2, GOOD adds 0.1, and BAD and MISS both take 0.08. The last
// two checks would reach 1.15 and -0.03 without the clamp to 0 and 1.
TEST(LowriderRulesTest, TheGaugeGainsTwiceForAPerfectLosesForAMissAndStaysWithinItsEnds)
{
    const Config config;
    constexpr float kShare = 0.1f;
    EXPECT_FLOAT_EQ(LowriderMinigameUI::FilledGauge(0.5f, kShare, PERFECT, config), 0.7f);
    EXPECT_FLOAT_EQ(LowriderMinigameUI::FilledGauge(0.5f, kShare, GOOD, config), 0.6f);
    EXPECT_FLOAT_EQ(LowriderMinigameUI::FilledGauge(0.5f, kShare, BAD, config), 0.42f);
    EXPECT_FLOAT_EQ(LowriderMinigameUI::FilledGauge(0.5f, kShare, MISS, config), 0.42f);
    EXPECT_FLOAT_EQ(LowriderMinigameUI::FilledGauge(0.5f, kShare, NONE, config), 0.5f);
    EXPECT_FLOAT_EQ(LowriderMinigameUI::FilledGauge(0.95f, kShare, PERFECT, config), 1);
    EXPECT_FLOAT_EQ(LowriderMinigameUI::FilledGauge(0.05f, kShare, MISS, config), 0);
}

// The result is the index of the last step reached, with a fill equal to the step counting as
// reached: 0.3 gives 0, while 0.89 still gives 1. Below the first step, or without steps, it is
// -1.
TEST(LowriderRulesTest, EachReachedStepCounts)
{
    const std::vector<float> steps{0.3f, 0.6f, 0.9f};
    for (const auto& [fill, index] :
         std::vector<std::pair<float, int>>{{0, -1}, {0.29f, -1}, {0.3f, 0}, {0.89f, 1}, {1, 2}})
        EXPECT_EQ(LowriderMinigameUI::RewardIndex(fill, steps), index) << fill;
    EXPECT_EQ(LowriderMinigameUI::RewardIndex(1, {}), -1);
}

TEST(LowriderRulesTest, EachPairBouncesItsTwoWheels)
{
    using enum LowriderMinigameBehaviour::WheelPosition;
    using Pair = std::array<LowriderMinigameBehaviour::WheelPosition, 2>;
    EXPECT_EQ(LowriderMinigameBehaviour::WheelsOf(BouncingWheel::Front), (Pair{Front_Left, Front_Right}));
    EXPECT_EQ(LowriderMinigameBehaviour::WheelsOf(BouncingWheel::Rear), (Pair{Rear_Left, Rear_Right}));
    // Arrays compare place by place, so the order within a pair matters too: the side pairs name
    // the rear wheel first.
    EXPECT_EQ(LowriderMinigameBehaviour::WheelsOf(BouncingWheel::Left), (Pair{Rear_Left, Front_Left}));
    EXPECT_EQ(LowriderMinigameBehaviour::WheelsOf(BouncingWheel::Right), (Pair{Rear_Right, Front_Right}));
}

// The answer is the timing of the first note at or after the given time, not its index: 2.6 skips
// the note at 2.5 and gives 4. Past the last note it is -1.
TEST(LowriderRulesTest, CameraCutsFallOnTheFirstNoteOfTheirWindow)
{
    const std::vector<LowriderNoteData> notes{{.timing = 1}, {.timing = 2.5f}, {.timing = 4}};
    EXPECT_EQ(LowriderMinigameBehaviour::FirstNoteFrom(notes, 0), 1);
    EXPECT_EQ(LowriderMinigameBehaviour::FirstNoteFrom(notes, 2.5f), 2.5f);
    EXPECT_EQ(LowriderMinigameBehaviour::FirstNoteFrom(notes, 2.6f), 4);
    EXPECT_EQ(LowriderMinigameBehaviour::FirstNoteFrom(notes, 4.1f), -1);
}

TEST(LowriderRulesTest, AChartGivesItsBeatAndItsNotes)
{
    // The chart names neither a first beat nor a delay, so the 0 and 2 expected below are the
    // values that stand when those are left out.
    const Data chart = Data::Parse(
        R"({"beatDuration": 0.5, "length": 8, "notes": [{"timing": 1, "noteType": "SlIDE_UP", "wheelToBounce": "Left"}]})",
        "chart.json");
    const LowriderSongData song = LowriderSongData::FromChart(chart);
    EXPECT_EQ(song.beatDuration, 0.5f);
    EXPECT_EQ(song.firstBeat, 0);
    EXPECT_EQ(song.songDelay, 2);
    // A wrong count ends the test here, before the lines below index the first note.
    ASSERT_EQ(song.notes.size(), 1u);
    EXPECT_EQ(song.notes[0].noteType, NoteType::SlIDE_UP);
    EXPECT_EQ(song.notes[0].wheelToBounce, BouncingWheel::Left);
}

}  // namespace
}  // namespace Quillo
