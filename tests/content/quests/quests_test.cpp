/*
 * Tests quests at three levels: the card that shows them, the player's handler that steps through
 * them, and the manager and givers that start, abort and cool them down. CountingQuest supplies
 * quests whose steps do nothing but count their endings, so the order of steps can be followed
 * without playing. A test completes a step by hand and then runs time on, because the next step
 * starts only after a gap. Rewards, spawn places and saved cooldowns are checked with real steps
 * and real save data.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_manager.h"
#include "game/activities/quests/quest_steps.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_quest.h"
#include "game/core/app/game_manager.h"
#include "game/ui/main_scene/quests/quest_container.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "support/game_test.h"

#include <limits>

namespace Quillo {
namespace {

using Scene::MainScene::UI::QuestUI;

/// Counts its end reactions.
class CountingStep final : public QuestStep {
public:
    CountingStep() : QuestStep(QuestType::GetBackToQuestGiver) {}
    // Replaces the normal end reaction without calling it, so ending a step here has no effect but
    // the count.
    void ApplyEndQuestReaction() override { ++ends; }
    int ends = 0;
};

class Quests : public GameTest {
protected:
    // Goes by the giver's own index, since the order of a scene search need not match it. A
    // missing giver throws, so the reference is always valid.
    static QuestInteractBehavior& Giver(int index)
    {
        for (QuestInteractBehavior* giver : FindAllInScene<QuestInteractBehavior>()) {
            if (giver->giverIndex == index)
                return *giver;
        }
        throw std::runtime_error("no such giver");
    }

    static PlayerQuest& Player() { return *GameManager::Player()->questHandler; }

    /// A quest of `count` counting steps, kept in `steps`.
    static std::shared_ptr<Quest> CountingQuest(int count, std::vector<CountingStep*>& steps)
    {
        auto quest = std::make_shared<Quest>();
        for (int i = 0; i < count; ++i) {
            auto step = std::make_unique<CountingStep>();
            // The raw pointer is taken before the step moves into the quest, which owns it from
            // then on. The entries in steps are good only while that quest lives.
            steps.push_back(step.get());
            quest->questSteps.push_back(std::move(step));
        }
        return quest;
    }
};

TEST(QuestCard, TimerReadsWholeMinutesAndSecondsLeft)
{
    // Part seconds are dropped, so 59.9 reads 0:59, while negative times and NaN read as zero. The
    // huge value stops at the largest 32-bit integer: 2147483647 seconds are 35791394 minutes and
    // 7 seconds.
    const std::pair<float, std::string_view> cases[] = {
        {0, "0:00"},
        {59.9f, "0:59"},
        {61, "1:01"},
        {600, "10:00"},
        {-3, "0:00"},
        {std::numeric_limits<float>::quiet_NaN(), "0:00"},
        {1e12f, "35791394:07"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(QuestUI::TimerText(seconds), text) << seconds;
}

TEST_F(Quests, TheCardCountsBeyondThirtyTwoBitsAndShowsWordsAloneForNoCount)
{
    Start("--unlock 0");
    QuestUI& card = *FindInScene<QuestUI>(Search::IncludeInactive);
    constexpr uint64_t kRequired = uint64_t(1) << 40;
    card.UpdateGaugeAndCounter(kRequired, kRequired / 2);
    EXPECT_EQ(card.m_counter->Text(), "549755813888/1099511627776");
    EXPECT_FLOAT_EQ(card.m_gaugeImage->m_fill, 0.5f);
    EXPECT_TRUE(card.m_gaugeMissionContainer->IsActiveSelf());
    // With nothing required there is no share to fill, so the gauge gives way to the text.
    card.UpdateGaugeAndCounter(0, 0);
    EXPECT_FALSE(card.m_gaugeMissionContainer->IsActiveSelf());
    EXPECT_TRUE(card.m_textOnlyMissionContainer->IsActiveSelf());
}

TEST_F(Quests, AQuestRunsItsStepsInOrderAndEndsThemAllOnce)
{
    Start("--unlock 0");
    std::vector<CountingStep*> steps;
    const std::shared_ptr<Quest> quest = CountingQuest(3, steps);
    PlayerQuest& player = Player();
    player.SetQuest(quest);
    EXPECT_EQ(player.currentQuestStep(), steps[0]);
    EXPECT_TRUE(player.GoToNextQuestStep());
    EXPECT_TRUE(player.GoToNextQuestStep());
    EXPECT_EQ(player.currentQuestStep(), steps[2]);
    // The third call ends the last step and finds no other to start. False therefore means that
    // the quest is through, not that the call was ignored.
    EXPECT_FALSE(player.GoToNextQuestStep());
    for (const CountingStep* step : steps)
        EXPECT_EQ(step->ends, 1);

    player.ForceStep(*steps[1]);
    EXPECT_EQ(player.currentQuestStep(), steps[1]);
    // The index is one more than the step's place in the list: steps[1] stands at 2.
    EXPECT_EQ(player.currentQuestStepIndex(), 2);
    CountingStep stranger;
    player.ForceStep(stranger);
    EXPECT_EQ(player.currentQuestStep(), steps[1]) << "a step of another quest changes nothing";
    EXPECT_EQ(player.currentQuestStepIndex(), 3);
    player.ClearQuest();
}

TEST_F(Quests, OnlyAStartedRunningStepCompletes)
{
    Start("--unlock 0");
    QuestInteractBehavior& giver = Giver(0);
    QuestManager& manager = *QuestManager::Instance();
    std::vector<CountingStep*> steps;
    const std::shared_ptr<Quest> quest = CountingQuest(2, steps);
    // The second step now waits for a confirmation, and that confirmation is what arrives too
    // early below.
    steps[1]->needUIToValidate = true;
    // Cancelled while the second step runs.
    manager.StartNewQuest(giver, quest);
    Frames(2);
    steps[0]->ApplyStepCompleteReaction();
    RunFor(2);
    // The step has to have run once before the abort. The second round can then show that this
    // earlier run does not count as a start.
    ASSERT_TRUE(steps[1]->IsRunning());
    manager.AbortQuest();

    // Validating the second step in the gap after the first, where it has not started again.
    manager.StartNewQuest(giver, quest);
    Frames(2);
    steps[0]->ApplyStepCompleteReaction();
    // Taken before the early call, which must neither end the quest, start the cooldown nor move
    // the giver on to its next quest.
    const int index = giver.questIndex();
    steps[1]->ApplyStepCompleteReaction();
    EXPECT_EQ(Player().currentQuestStep(), steps[1]);
    EXPECT_FALSE(giver.isInCooldown());
    EXPECT_EQ(giver.questIndex(), index);
    RunFor(2);
    EXPECT_TRUE(steps[1]->IsRunning()) << "it starts in its turn";
    manager.AbortQuest();

    // A step with no time aborts at its start and leaves no quest waiting.
    steps[0]->m_allowedDuration = 0;
    manager.StartNewQuest(giver, quest);
    Frames(2);
    // The abort happens inside the start itself, so both the player and the manager must be free
    // again, ready for another quest.
    EXPECT_EQ(Player().currentQuest(), nullptr);
    EXPECT_EQ(manager.currentQuestState(), QuestManager::CurrentQuestState::ReadyToStartQuest);
}

TEST_F(Quests, AReshuffleNeverOffersTheQuestThatEndedThePassFirst)
{
    Start("--unlock 0");
    QuestInteractBehavior& giver = Giver(0);
    ASSERT_GE(giver.quests.size(), 3u);
    // Repeated because a plain shuffle would often pass by luck. With three quests it would get
    // through all forty passes about once in ten million runs.
    for (int pass = 0; pass < 40; ++pass) {
        const std::shared_ptr<Quest> last = giver.quests.back();
        giver.RandomizeQuestOrder();
        EXPECT_NE(giver.quests.front(), last) << "pass " << pass;
    }
}

TEST_F(Quests, TheStepRewardIsHalfTheDearestTileAndSaturates)
{
    Start(R"(--unlock 0 --save {"highestTilePriceEncountered":1000000})");
    EXPECT_EQ(QuestStep::StepRewardAmount(), 500000u);
    const std::pair<float, uint64_t> factors[] = {
        {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), UINT64_MAX}};
    for (const auto& [factor, reward] : factors) {
        // Changes the live configuration, which the reward reads afresh at each call. A negative
        // factor or NaN gives 0, and infinity gives the largest amount instead of an overflow.
        Config().idleArcade.lastTilePercentRewardFactor = factor;
        EXPECT_EQ(QuestStep::StepRewardAmount(), reward) << factor;
    }
}

TEST_F(Quests, ASpawnMeantForAClosedTileLandsOnThePlayersAndUnderIt)
{
    Start();
    const Tilemap& tilemap = *GameManager::CurrentTilemap();
    const Int2 closed{3, 2};
    // Guards the premise: if this tile were open from the start, the spawn would have no reason to
    // go elsewhere.
    ASSERT_FALSE(tilemap.FindTile(closed)->IsUnlocked());
    GatherMultipleOBJQuestStep step;
    const Template<> marker{"Marker", [](Object&) {}};
    Object& made = step.SpawnObj(marker, closed);
    const Tile* home = tilemap.FindTile(Datas().playerTilePosition());
    // Being a child of the tile, and not merely near it, ties the spawned object to the tile the
    // player stands on.
    EXPECT_EQ(made.Parent(), &home->GetObject());
    EXPECT_LT(Distance(made.Position(), home->GetTransform().Position()), 9.0f);
}

TEST_F(Quests, AGiverCooldownCountsTheTimeTheGameWasClosed)
{
    // Saved with 30 s left: 5 s away leaves 25, less the launch; 40 s away none.
    constexpr int kLaunch = 1767000000;
    const std::pair<int, bool> cases[] = {{5, true}, {40, false}};
    for (const auto& [away, cooling] : cases) {
        // The clock is fixed by the launch option, so the time away is exact. Doubled braces are
        // how fmt writes a single one.
        Restart(fmt::format(R"(--unlock 0 --utc {} --save {{"lastApplicationQuitTime":{},)"
                            R"("currentQuestGiverCooldowns":[30,10,10,10]}})",
                            kLaunch, kLaunch - away));
        EXPECT_EQ(Giver(0).isInCooldown(), cooling) << away;
        if (cooling) {
            // At most 30 - 5 = 25 seconds can be left. The lower bound allows ten seconds for the
            // launch to run.
            EXPECT_LE(Giver(0).CooldownTimer(), 25);
            EXPECT_GT(Giver(0).CooldownTimer(), 15);
        }
        // Saved with only 10 seconds, this giver is free in both cases. In the first, the launch
        // has to use up what the 5 seconds away leave.
        EXPECT_FALSE(Giver(1).isInCooldown());
    }
}

}  // namespace
}  // namespace Quillo
