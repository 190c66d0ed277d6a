/*
 * Checks how warehouse workers choose, rob and leave stations, first in a small world written for
 * the purpose and then in both full worlds. A hired worker's behaviour tree keeps his target
 * station in the data of its root, and the tests read that data, the tree's state, his pockets and
 * the stock to follow him. Waiting is done by RunUntil(), which lets the game run in short steps.
 * The checks of single tree nodes set a station's state by hand and evaluate a fresh node at once,
 * without waiting for the worker to get there.
 */
#include "content/worlds/world_test.h"
#include "engine/scene/object.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/characters/behavior_tree/flow_nodes.h"
#include "game/characters/behavior_tree/task_leaves.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/worker/worker_character.h"
#include "game/characters/worker/worker_tree.h"
#include "game/world/currency/inventory.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/warehouse/offline_rate.h"
#include "game/world/warehouse/warehouse_behaviour.h"
#include "game/world/warehouse/warehouse_upgradable.h"

namespace Quillo {
namespace {

using Type = Currency::Type;
using TaskState = TaskBehaviour::TaskState;
using enum BehaviorTree::NodeState;

/// A warehouse of wallets north of the spawn tile, with two stations of wallets beside it and one on a tile that is
/// still locked, one of cans that it does not keep, and one of wallets out of its reach.
class WorkerTest : public WorldTest {
protected:
    void SetUp() override
    {
        // The tiles without "unlock free" stay locked until a test opens them. The can station
        // lies within the warehouse's area, so that only its currency can keep it off the list.
        StartIn(R"(
            tile 0 1
                unlock free
                warehouse Wallet at 0 -0.9
            tile 1 1
                unlock free
                station Punch Wallet at 0 0
            tile -1 1
                unlock free
                station Collar Wallet at 0 0
                station Vending Can at 2 2
            tile 1 0
                station Punch Wallet Medium ForWorkers at 0 0
            tile 1 -1
                station Punch Wallet at 0 0
        )");
        m_warehouse = FindInScene<WarehouseBehaviour>();
        ASSERT_TRUE(m_warehouse);
        // The player waits on the spawn tile, away from the stations and the door.
        GameManager::Player()->GetTransform().SetPosition({0, 0, -2});
    }

    // Wallets are the only currency of this warehouse, so the front line is theirs, and the first
    // upgrade of a line is the hire.
    WorkerCharacter& Hire()
    {
        m_warehouse->Upgrade(*m_warehouse->UpgradableList().front());
        WorkerCharacter* worker = m_warehouse->WorkerOf(Type::Wallet);
        EXPECT_TRUE(worker);
        return *worker;
    }

    // Tile (-1, 1) holds two stations, so the tile alone does not name one. Handles that have gone
    // empty are passed over, and null means that no station of this currency is linked to the
    // tile.
    static TaskBehaviour* StationOn(int x, int y, Type currency = Type::Wallet)
    {
        for (const Handle<TaskBehaviour>& task : TileAt(x, y).m_linkedTasks)
            if (task && task->currencyTypeRewarded == currency)
                return task;
        return nullptr;
    }

    // Null stands for two cases alike: no target is set in the tree, or the station it named no
    // longer exists.
    static const TaskBehaviour* Target(const WorkerCharacter& worker)
    {
        const Handle<TaskBehaviour>* target = worker.m_behaviorTree->Root()->GetData(BehaviorTree::kTargetTask);
        return target ? target->Get() : nullptr;
    }

    /// Runs until the condition holds, and says whether it did in time.
    template <class Condition>
    bool RunUntil(double seconds, Condition condition)
    {
        // The condition is asked before each step and once more after the last, so one that
        // already holds costs no game time. A state that comes and goes within a tenth of a second
        // can be missed.
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (condition())
                return true;
            RunFor(0.1);
        }
        return condition();
    }

    Handle<WarehouseBehaviour> m_warehouse;
};

TEST_F(WorkerTest, TheWarehouseListsTheStationsOfItsCurrenciesWithinItsAreaLockedOrNot)
{
    const std::vector<Handle<TaskBehaviour>>& wallets = m_warehouse->TargetTasks(Type::Wallet);
    const std::vector<const TaskBehaviour*> listed(wallets.begin(), wallets.end());
    // The order is compared too: it goes by tile, first x and then y, and not by the order in
    // which the world above was written. The locked station on (1, 0) is listed, and the one on
    // (1, -1) is not.
    EXPECT_EQ(listed, (std::vector<const TaskBehaviour*>{StationOn(-1, 1), StationOn(1, 0), StationOn(1, 1)}));
    EXPECT_TRUE(m_warehouse->TargetTasks(Type::Can).empty());
}

TEST_F(WorkerTest, TheRateOfAWorkerCountsTheUnlockedStationsAndWhatHeCanCarryOfTheirLoot)
{
    EXPECT_EQ(Datas().currencyOfflineEarningPerMinute().ValueOr(Type::Wallet), 0u);
    // The rewards are set well above the ten wallets a new worker can carry, so that only his
    // pockets can bring the reward of a cycle down to 10.
    Config().idleArcade.taskRewardAmountArray = {40, 80, 160};
    Hire();
    RunFor(0.5);
    // Made at the hire, the estimate did not know his pockets yet.
    m_warehouse->EstimateOfflineEarningRates();
    // Both unlocked stations are one tile away; the locked one, which would take longer, is left out.
    const StationCycle cycle{.reward = 10, .fullTime = StationOn(1, 1)->TaskFullTime(), .distance = 1};
    // Two equal cycles average to one of them, so the expected rate is that of a single cycle. A
    // third from the locked station would change the average.
    const std::vector cycles(2, cycle);
    const GameConfig::IdleArcade& tuning = Config().idleArcade;
    // The expected rate comes from the same function the game is meant to use, so this test covers
    // which stations, reward and distance go in, not the arithmetic.
    const uint64_t rate = OfflineRatePerMinute(cycles, tuning.tilemapConfig.tileSize, tuning.maxAiSpeed);
    EXPECT_GT(rate, 0u);
    EXPECT_EQ(Datas().currencyOfflineEarningPerMinute().ValueOr(Type::Wallet), rate);
}

TEST_F(WorkerTest, AWorkerRobsAFreeStationOfHisCurrencyAndCarriesAFullLoadToTheWarehouse)
{
    WorkerCharacter& worker = Hire();
    Inventory& pockets = *worker.m_characterInventory;
    // The tree picks its target some time after the hire, so the test waits for one and makes no
    // guess as to which station it is.
    ASSERT_TRUE(RunUntil(10, [&] { return Target(worker); }));
    TaskBehaviour* first = const_cast<TaskBehaviour*>(Target(worker));
    EXPECT_NE(first, StationOn(1, 0)) << "a station on a locked tile";

    // The player takes it from him on his way there: he turns to the other one at once.
    GameManager::Player()->GetTransform().SetPosition(first->aiTransformTarget()->Position());
    ASSERT_TRUE(RunUntil(2, [&] { return first->activeCharacter() == GameManager::Player(); }));
    // Two frames are all the tree gets to notice that his station is taken and to set the other as
    // its target.
    Frames(2);
    // Only two stations of wallets are on unlocked tiles, so the other one is whichever he did not
    // choose first.
    const TaskBehaviour* other = first == StationOn(1, 1) ? StationOn(-1, 1) : StationOn(1, 1);
    EXPECT_EQ(Target(worker), other);

    ASSERT_TRUE(RunUntil(20, [&] { return other->activeCharacter() == &worker; }));
    // He becomes the station's robber on arrival, and the tree's state and IsInTask() may follow a
    // little later, so each is waited for in turn.
    ASSERT_TRUE(RunUntil(1, [&] { return worker.m_behaviorTree->GetState() == int(WorkerState::DoingTask); }));
    EXPECT_TRUE(RunUntil(1, [&] { return worker.IsInTask(); }));

    // Ten wallets fill his pockets; he walks home with them and hands them over at the door, and the yard takes what
    // he carries whenever he crosses it.
    ASSERT_TRUE(RunUntil(60, [&] { return worker.m_behaviorTree->GetState() == int(WorkerState::GoingToWarehouse); }));
    EXPECT_EQ(pockets.GetCurrency(Type::Wallet), 10u);
    // The stock is compared with at least 10 and not exactly 10, because the yard may already have
    // taken smaller loads from him on the way.
    ASSERT_TRUE(RunUntil(30, [&] {
        return pockets.GetCurrency(Type::Wallet) == 0 && m_warehouse->inventory().GetCurrency(Type::Wallet) >= 10;
    }));
    EXPECT_NE(worker.m_behaviorTree->GetState(), int(WorkerState::GoingToWarehouse));
}

TEST_F(WorkerTest, OnlyTheRobberiesOfThePlayerCountAsHisJobs)
{
    const WorkerCharacter& worker = Hire();
    const PlayerCharacter* player = GameManager::Player();
    // The count is taken beforehand and only its growth is compared, so it does not matter what
    // the statistics held at the start.
    const uint64_t before = Datas().achievementStats().achievementStat.at(AchievementStats::kTasksDone);
    std::map<const Character*, int> runs;
    for (TaskBehaviour* station : {StationOn(1, 1), StationOn(-1, 1)}) {
        // The robber is read while the event is running, when the station still names him. The
        // station is captured by value because the loop variable changes, and the map by reference
        // because both stations share it.
        station->OnTaskStateChanged.Add(this, [station, &runs](TaskState, TaskState now) {
            if (now == TaskState::Done)
                ++runs[station->activeCharacter()];
        });
    }
    // The player robs one of the stations, and the worker the other.
    GameManager::Player()->GetTransform().SetPosition(StationOn(-1, 1)->aiTransformTarget()->Position());
    // Waiting for two runs by the worker gives a wrong count something to show: with one run by
    // the player, counting everybody's would give 3 or more where 1 is expected.
    ASSERT_TRUE(RunUntil(60, [&] { return runs[&worker] >= 2 && runs[player] >= 1; }));
    EXPECT_EQ(Datas().achievementStats().achievementStat.at(AchievementStats::kTasksDone) - before,
              uint64_t(runs[player]));
}

TEST_F(WorkerTest, AWorkerKeepsHisLootAndWandersWhileTheWarehouseIsFull)
{
    WorkerCharacter& worker = Hire();
    // The stock is filled to the very limit, so there is no room for even one more wallet.
    m_warehouse->inventory().SetCurrency(Type::Wallet, m_warehouse->inventory().currenciesLimit.At(Type::Wallet),
                                         FeedbackFlags::None);
    // Away from the door, which would take his loot and throw away what does not fit.
    worker.WakeAt(*StationOn(1, 1)->aiTransformTarget());
    worker.m_characterInventory->SetCurrency(Type::Wallet, 10, FeedbackFlags::None);
    RunFor(6);
    EXPECT_EQ(worker.m_behaviorTree->GetState(), int(WorkerState::WaitCauseWarehouseIsFull));
    // With a full load and nowhere to bring it he gives up robbing as well, so no station is held
    // as his target.
    EXPECT_EQ(Target(worker), nullptr);
    EXPECT_EQ(worker.m_characterInventory->GetCurrency(Type::Wallet), 10u);

    // Room again: he goes to deliver.
    m_warehouse->inventory().SetCurrency(Type::Wallet, 0, FeedbackFlags::None);
    // The stock has just been emptied, so the ten wallets in it can only be his, handed over in
    // full.
    ASSERT_TRUE(RunUntil(20, [&] { return m_warehouse->inventory().GetCurrency(Type::Wallet) == 10; }));
}

TEST_F(WorkerTest, TheTaskChecksReadAStationsStateItsRobberAndItsTile)
{
    using namespace BehaviorTree;
    WorkerCharacter& worker = Hire();
    TaskBehaviour& station = *StationOn(1, 1);
    TaskBehaviour& locked = *StationOn(1, 0);
    // The node is built only when its case is run, so each one starts without anything left over
    // from an earlier evaluation.
    struct Case {
        std::string_view name;
        std::function<NodePtr()> make;
        NodeState expected;
    };
    const auto check = [](const std::vector<Case>& cases) {
        for (const Case& one : cases)
            EXPECT_EQ(one.make()->Evaluate(), one.expected) << one.name;
    };
    // An empty handle makes each of the four checks fail, the one for done included, though a
    // station that is switched off counts as done further down.
    const Handle<TaskBehaviour> none;
    const Handle<Character> robber(worker);

    check({
        {"ready", [&] { return Make<CheckTaskIsReady>(station); }, SUCCESS},
        {"not done", [&] { return Make<CheckTaskIsDone>(station); }, FAILURE},
        {"nobody robs it", [&] { return Make<CheckIsDoingTask>(station, robber); }, FAILURE},
        {"appeared", [&] { return Make<CheckTaskAppeared>(station); }, SUCCESS},
        {"on a locked tile", [&] { return Make<CheckTaskAppeared>(locked); }, FAILURE},
        {"no station is ready", [&] { return Make<CheckTaskIsReady>(none); }, FAILURE},
        {"no station is done", [&] { return Make<CheckTaskIsDone>(none); }, FAILURE},
        {"no station is robbed", [&] { return Make<CheckIsDoingTask>(none, robber); }, FAILURE},
        {"no station appeared", [&] { return Make<CheckTaskAppeared>(none); }, FAILURE},
    });
    // Unlocking is not enough for a station to have appeared: the tile first has to grow, and a
    // second is time enough for that.
    TileAt(1, 0).Unlock(false);
    check({{"on a tile still growing", [&] { return Make<CheckTaskAppeared>(locked); }, FAILURE}});
    RunFor(1);
    check({{"on a tile grown", [&] { return Make<CheckTaskAppeared>(locked); }, SUCCESS}});

    // The robbery is set up by hand. No frame runs from here to the end of the test, so the
    // worker's own tree cannot change the station between the checks.
    station.SetActiveCharacter(&worker);
    station.SetTaskStatus(TaskState::Doing);
    check({
        {"robbed by him", [&] { return Make<CheckIsDoingTask>(station, robber); }, SUCCESS},
        {"not by the player",
         [&] { return Make<CheckIsDoingTask>(station, Handle<Character>(*GameManager::Player())); }, FAILURE},
        {"being robbed is not ready", [&] { return Make<CheckTaskIsReady>(station); }, FAILURE},
        {"being robbed is not done", [&] { return Make<CheckTaskIsDone>(station); }, FAILURE},
    });

    // Done is the station's rest after a robbery, and the check for done looks at this state and
    // not at who robbed it.
    station.SetTaskStatus(TaskState::Done);
    check({{"resting is done", [&] { return Make<CheckTaskIsDone>(station); }, SUCCESS}});
    // The station is made ready and free again first, so that being switched off is the one thing
    // that can make the next two checks come out as they do.
    station.SetTaskStatus(TaskState::Ready);
    station.SetActiveCharacter(nullptr);
    station.GetObject().SetActive(false);
    check({
        {"switched off is done", [&] { return Make<CheckTaskIsDone>(station); }, SUCCESS},
        {"switched off has not appeared", [&] { return Make<CheckTaskAppeared>(station); }, FAILURE},
    });
}

TEST_F(WorkerTest, AWorkerLosesHisTargetTaskToAnotherRobberToItsRestOrToItsEnd)
{
    using namespace BehaviorTree;
    WorkerCharacter& worker = Hire();
    TaskBehaviour& station = *StationOn(1, 1);
    struct Case {
        std::string_view name;
        std::function<void()> arrange;
        NodeState expected;
    };
    // SUCCESS means here that the target is lost, and FAILURE that he may keep it. The destroyed
    // station has to come last, since the other cases and the reference they use need it alive.
    const Case cases[] = {
        {"free", [] {}, FAILURE},
        {"his", [&] { station.SetActiveCharacter(&worker); }, FAILURE},
        {"the player's", [&] { station.SetActiveCharacter(GameManager::Player()); }, SUCCESS},
        {"resting", [&] { station.SetTaskStatus(TaskState::Done); }, SUCCESS},
        {"switched off", [&] { station.GetObject().SetActive(false); }, SUCCESS},
        {"destroyed",
         [&] {
             // The frame lets the destruction take effect, so that the handle kept in the tree
             // reads as empty when the check is evaluated.
             station.GetObject().Destroy();
             Frames(1);
         },
         SUCCESS},
    };
    // A handle and not the reference, because the loop has to be able to ask whether the station
    // still exists.
    const Handle<TaskBehaviour> target(station);
    for (const auto& [name, arrange, expected] : cases) {
        // Each case gets a root of its own with the target set anew, since a check that succeeds
        // removes it. The check is attached to the root because that is where it finds the target.
        const NodePtr root = Make<Sequence>({});
        const NodePtr check = Make<CheckTargetTaskIsAvailable>(Handle<WorkerCharacter>(worker));
        root->Attach(check);
        root->SetData(kTargetTask, target);
        arrange();
        EXPECT_EQ(check->Evaluate(), expected) << name;
        // The target is cleared exactly when it is lost: it must be gone after SUCCESS and still
        // there after FAILURE.
        EXPECT_EQ(root->GetData(kTargetTask) != nullptr, expected == FAILURE) << name;
        // Undoes what the case has arranged, so that the next one begins with a station that is
        // active, free and ready. After the last case there is nothing left to restore.
        if (target) {
            target->GetObject().SetActive(true);
            target->SetActiveCharacter(nullptr);
            target->SetTaskStatus(TaskState::Ready);
        }
    }
}

}  // namespace
}  // namespace Quillo

namespace Quillo {
namespace {

/// With the whole of a world open and every warehouse's workers hired.
class EveryWorker : public GameTest, public testing::WithParamInterface<int> {};

/// Each warehouse keeps only loot that it has stations of within its reach, and each of its workers gets to one of
/// them and robs it.
TEST_P(EveryWorker, RobsAStationOfHisCurrencyWithinReachOfHisWarehouse)
{
    // The doubled braces are how a format string writes plain ones: for world 1 this becomes
    // --unlock 1 --save {"currentWorldIndex":1}.
    Start(fmt::format(R"(--unlock {0} --save {{"currentWorldIndex":{0}}})", GetParam()));
    std::vector<WorkerCharacter*> workers;
    for (WarehouseBehaviour* warehouse : FindAllInScene<WarehouseBehaviour>()) {
        for (const Currency::Type currency : warehouse->acceptedCurrencies)
            EXPECT_FALSE(warehouse->TargetTasks(currency).empty()) << NameOf(currency);
        // Hiring goes on until the warehouse takes nobody else, so that each currency it accepts
        // has its worker when they are collected below.
        while (warehouse->CanAddWorker())
            warehouse->AddWorker(1);
        for (const Currency::Type currency : warehouse->acceptedCurrencies)
            workers.push_back(warehouse->WorkerOf(currency));
    }
    // Both worlds come to six workers, so a change to a world's warehouses or to what they accept
    // has to be carried over to this number.
    EXPECT_EQ(workers.size(), 6u);
    std::set<const WorkerCharacter*> robbed;
    // Up to forty seconds are allowed, and the loop ends as soon as each worker has robbed once.
    // The set counts a worker once, however many stations he robs.
    for (double waited = 0; waited < 40 && robbed.size() < workers.size(); waited += 0.1) {
        RunFor(0.1);
        // Being named as a station's robber is not enough, as that can come before the robbery
        // itself: he must be in the task as well. Only stations from his own list are looked at,
        // so robbing any other would not count.
        for (const WorkerCharacter* worker : workers)
            for (const Handle<TaskBehaviour>& station : worker->tasks())
                if (station && station->activeCharacter() == worker && worker->IsInTask())
                    robbed.insert(worker);
    }
    // The workers are checked one by one, so that a failure names the currency whose worker never
    // got to a station.
    for (const WorkerCharacter* worker : workers)
        EXPECT_TRUE(robbed.contains(worker)) << NameOf(worker->workerCurrency());
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryWorker, testing::Values(0, 1));

}  // namespace
}  // namespace Quillo
