#include "content/worlds/world_test.h"
#include "engine/animation/animator.h"
#include "game/characters/character.h"
#include "game/characters/player/player_character.h"
#include "game/ui/displays/currency_display.h"
#include "game/ui/displays/task_display.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/tasks/task_behaviour.h"

namespace Quillo {
namespace {

using TaskState = TaskBehaviour::TaskState;

/// One station on the spawn tile of a small world, which goes on from the spawn tile's lines.
class TaskStationTest : public WorldTest {
protected:
    void StartWith(std::string_view line, std::string_view options = {}, std::string_view expectedError = {})
    {
        Start(options);
        if (!expectedError.empty())
            Do(fmt::format("expect-error {}", expectedError));
        Datas().tileSaves[0].Clear();
        ReloadAs(fmt::format("    {}", line));
        m_station = FindInScene<TaskBehaviour>();
        ASSERT_TRUE(m_station);
        m_station->OnTaskStateChanged.Add(this, [this](TaskState, TaskState now) {
            // A run's total is drawn before it starts; count it once it is done.
            if (now == TaskState::Done)
                m_paidInDoneRuns += m_station->CurrentRunReward();
        });
    }

    /// Put down on the station's place, and taken away again.
    void StepIn() { PutPlayerAt(m_station->aiTransformTarget()->Position()); }
    void StepOut()
    {
        PutPlayerAt({0, 0, -3.5f});
        Frames(2);
    }

    static void PutPlayerAt(Vec3 position) { GameManager::Player()->GetTransform().SetPosition(position); }

    uint64_t Loot() const { return ApplicationManager::GetCurrency(m_station->currencyTypeRewarded); }

    /// Whatever is still in the air lands.
    void Land()
    {
        CurrencyTransations::SettleAllFlights();
        Frames(2);
    }

    Handle<TaskBehaviour> m_station;
    uint64_t m_paidInDoneRuns = 0;
};

constexpr std::string_view kPunch = "station Punch Wallet at 0 3";

/// Every way in which a robbery's loot may travel: what lands is what the runs drew, to the unit, also when a run is
/// cut short, when the last tick is lost to rounding (2 s, 7 pieces) and when a cooldown of 0 starts the next run in
/// the frame that ends the last.
class EveryAnimation : public TaskStationTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(EveryAnimation, PaysWhatTheRunsDrew)
{
    StartWith(kPunch,
              fmt::format("--set idleArcade.taskCurrencyAnimation=\"{}\" --set idleArcade.taskFullTimeArray=[2] "
                          "--set idleArcade.taskCooldownTimeArray=[0] --set idleArcade.taskRewardAmountArray=[7]",
                          GetParam()));
    StepIn();
    RunFor(7.1);
    StepOut();
    Land();
    EXPECT_GE(m_paidInDoneRuns, 3u * 6);
    EXPECT_EQ(Loot(), m_paidInDoneRuns + m_station->CurrentRunRewardPaid());
}

INSTANTIATE_TEST_SUITE_P(TaskStation, EveryAnimation,
                         testing::Values("None", "WorldAndUI", "WorldAndCharacter", "WorldAndCharacterStack",
                                         "CharacterAndUI", "CharacterStackAndUI"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(TaskStationTest, ARewardOfNothingNeverWrapsAndItsRunsGoOn)
{
    StartWith(kPunch, "--set idleArcade.taskFullTimeArray=[1] --set idleArcade.taskCooldownTimeArray=[0] "
                      "--set idleArcade.taskRewardAmountArray=[0]");
    int runs = 0;
    m_station->OnTaskStateChanged.Add(this, [&runs](TaskState, TaskState now) { runs += now == TaskState::Done; });
    StepIn();
    RunFor(6);
    StepOut();
    Land();
    EXPECT_GE(runs, 4);
    EXPECT_LE(Loot(), uint64_t(runs));
    EXPECT_EQ(Loot(), m_paidInDoneRuns + m_station->CurrentRunRewardPaid());
}

/// A robbery cut short: one that pays as it goes resumes where it stopped, one that pays at the end starts again.
class Cancel : public TaskStationTest, public testing::WithParamInterface<bool> {};

TEST_P(Cancel, KeepsTheRunThatPaysAsItGoesAndEmptiesTheOther)
{
    const bool progressive = GetParam();
    StartWith(kPunch, fmt::format("--set idleArcade.useProgressiveReward={} --set idleArcade.taskFullTimeArray=[3] "
                                  "--set idleArcade.taskRewardAmountArray=[3]",
                                  progressive));
    StepIn();
    // Past the first tick of any draw (2 to 4 pieces in 3 s), and short of the end.
    RunFor(2.2);
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Doing);
    StepOut();
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Ready);
    Land();
    if (progressive) {
        EXPECT_GT(m_station->TaskCurrentTimer(), 1);
        EXPECT_GE(Loot(), 1u);
        EXPECT_EQ(Loot(), m_station->CurrentRunRewardPaid());
    } else {
        EXPECT_EQ(m_station->TaskCurrentTimer(), 0);
        EXPECT_EQ(Loot(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(TaskStation, Cancel, testing::Bool(),
                         [](const auto& info) { return info.param ? "Progressive" : "PaidAtTheEnd"; });

/// A size that the task arrays lack, or a run of no time, is logged, and the station robs nobody.
class Misconfigured : public TaskStationTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(Misconfigured, StationIsInert)
{
    StartWith("station Safe GoldIngot Big at 0 3", GetParam(), "has no task");
    StepIn();
    RunFor(3);
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Ready);
    EXPECT_EQ(Loot(), 0u);
    EXPECT_FALSE(m_station->m_taskDisplay);
}

INSTANTIATE_TEST_SUITE_P(TaskStation, Misconfigured,
                         testing::Values("--set idleArcade.taskFullTimeArray=[2]",
                                         "--set idleArcade.taskFullTimeArray=[2,3,0]"),
                         [](const auto& info) { return info.index == 0 ? "TooFewTimes" : "RunOfNoTime"; });

/// A warehouse's hand, as far as a station asks.
class Hand final : public Character {
public:
    Currency::Type m_loot = Currency::Type::Wallet;

    std::optional<Currency::Type> WorkerCurrency() const override { return m_loot; }
};

TEST_F(TaskStationTest, OnlyTheWorkersOfItsLootRobAStationForWorkers)
{
    StartWith("station Punch Wallet ForWorkers at 0 3");
    Object& body = Object::Create("Hand");
    body.SetActive(false);
    Hand& hand = body.Add<Hand>();
    EXPECT_TRUE(m_station->CharacterCanDoTask(hand));
    hand.m_loot = Currency::Type::Can;
    EXPECT_FALSE(m_station->CharacterCanDoTask(hand));

    Character& player = *GameManager::Player();
    EXPECT_FALSE(m_station->CharacterCanDoTask(player));
    StepIn();
    RunFor(1);
    EXPECT_FALSE(m_station->IsListed(player));
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Ready);
}

TEST_F(TaskStationTest, APlayerCaughtAtWorkAndTakenAwayRobsNothingFromAfar)
{
    StartWith(kPunch);
    PlayerCharacter& player = *GameManager::Player();
    Object& body = Object::Create("Cop");
    body.SetActive(false);
    Hand& cop = body.Add<Hand>();

    StepIn();
    RunFor(0.5);
    ASSERT_EQ(m_station->TaskStatus(), TaskState::Doing);
    player.SetCurrentCop(&cop);
    Frames(2);
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Ready);
    EXPECT_FALSE(m_station->activeCharacter());
    EXPECT_TRUE(m_station->IsListed(player));

    StepOut();
    EXPECT_FALSE(m_station->IsListed(player));
    player.SetCurrentCop(nullptr);
    const uint64_t taken = Loot();
    RunFor(2);
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Ready);
    EXPECT_EQ(Loot(), taken);

    StepIn();
    RunFor(0.5);
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Doing);
}

TEST_F(TaskStationTest, ASignTakenAgainAfterAWorldChangeShowsOnlyItsNewStationsReward)
{
    StartWith("station Punch Wallet at -2 3 \n station Vending Can at 2 3");
    // The pool hands out the signs that have been back the longest, so the first ones come round again.
    for (int load = 0; load < 12; ++load) {
        Reload();
        const std::vector<TaskDisplay*> signs = FindAllInScene<TaskDisplay>();
        ASSERT_EQ(signs.size(), 2u);
        for (const TaskDisplay* sign : signs)
            EXPECT_EQ(sign->m_currencyDisplayLayout->GetObject().FindAllInChildren<CurrencyDisplay>().size(), 1u);
    }
}

}  // namespace
}  // namespace Quillo
