/*
 * Follows one warehouse of the real world through hiring, time away, collection by the player and
 * the talk of its worker, and checks the arithmetic of the offline rate by itself. Hiring and
 * levelling both go through Upgrade() on the line of a currency, which opens and widens the room
 * for its stock. Time away is played with a relaunch of so many seconds followed by a start, which
 * loads the save and adds what was earned. The fixture's helpers look the warehouse up at each
 * call, so they go on working after such a relaunch.
 */
#include "engine/scene/object.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/worker/worker_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/world/currency/inventory.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/warehouse/offline_rate.h"
#include "game/world/warehouse/warehouse_behaviour.h"
#include "game/world/warehouse/warehouse_upgradable.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Type = Currency::Type;

/// Brokelin's warehouse, on tile (3, -1), keeps wallets, cans and credit cards.
class Warehouse : public GameTest {
protected:
    void SetUp() override { Start("--unlock 0"); }

    // Found by its tile, as the scene may hold several warehouses. Tests relaunch the game midway,
    // so call this again afterwards instead of keeping the reference.
    static WarehouseBehaviour& Depot()
    {
        for (WarehouseBehaviour* warehouse : FindAllInScene<WarehouseBehaviour>())
            if (TilemapUtilities::WorldPosToTilePos(warehouse->GetTransform().Position()) == Int2(3, -1))
                return *warehouse;
        throw std::runtime_error("no warehouse on tile (3, -1)");
    }

    // Finds the upgrade line by its currency, so that tests do not depend on the order in which
    // the warehouse lists its lines.
    static IUpgradable& Line(Type currency)
    {
        for (const auto& line : Depot().UpgradableList())
            if (line->As<WarehouseUpgradable>().currencyType == currency)
                return *line;
        throw std::runtime_error("no line");
    }

    static size_t ShownCrates()
    {
        return size_t(std::ranges::count_if(Depot().m_crates, [](const auto& crate) { return crate->Shown(); }));
    }

    // A currency that has no entry yet reads as a limit of 0, which is how one without a worker
    // looks.
    static uint64_t Limit(Type currency) { return Depot().inventory().currenciesLimit.ValueOr(currency); }
    static uint64_t Stock(Type currency) { return Depot().inventory().GetCurrency(currency); }
};

TEST_F(Warehouse, HiringAWorkerOpensItsCurrencyAndEachLevelAddsFivePlaces)
{
    const GameConfig::CurrencyConfig& prices = Config().idleArcade.currencyConfigDictionary.At(Type::Wallet);
    // Progress is -1 while nobody is hired, so the first Upgrade() is the hire, and it brings the
    // worker in at level 0.
    EXPECT_EQ(Line(Type::Wallet).GetUpgradeProgress(), -1);
    EXPECT_EQ(Line(Type::Wallet).GetUpgradablePrice(), prices.workerUnlockPrice);
    EXPECT_EQ(Limit(Type::Wallet), 0u);

    Depot().Upgrade(Line(Type::Wallet));
    ASSERT_NE(Depot().WorkerOf(Type::Wallet), nullptr);
    EXPECT_EQ(Line(Type::Wallet).GetUpgradeProgress(), 0);
    EXPECT_EQ(Line(Type::Wallet).GetUpgradablePrice(), prices.workerUpgradePrice);
    EXPECT_EQ(Limit(Type::Wallet), 20u);
    Depot().Upgrade(Line(Type::Wallet));
    Depot().Upgrade(Line(Type::Wallet));
    // The limit is 20 plus 5 for each level, and the next upgrade costs the level plus one times
    // the upgrade price. After the hire and two upgrades he is at level 2: 30 places, and a price
    // of three.
    EXPECT_EQ(Limit(Type::Wallet), 30u);
    EXPECT_EQ(Line(Type::Wallet).GetUpgradablePrice(), 3 * prices.workerUpgradePrice);
    EXPECT_EQ(Depot().currentWorkerAmount(), 1);
    Do(R"(expect events /analytics contains {"name":"worker_unlocked"})");
    // The event of the second upgrade carries 1, while the world lists the worker at level 2 after
    // it.
    Do(R"(expect last /analytics/name=worker_upgraded/parameters/worker_level "1")");
    Do(R"(expect world /places contains {"kind":"worker","currency":"Wallet","level":2})");

    // The hire and the levels are saved with the tile, and come back with it.
    Do("relaunch 5");
    Do("start");
    ASSERT_NE(Depot().WorkerOf(Type::Wallet), nullptr);
    EXPECT_EQ(Depot().WorkerOf(Type::Wallet)->level, 2);
    EXPECT_EQ(Limit(Type::Wallet), 30u);
    EXPECT_EQ(Depot().WorkerOf(Type::Can), nullptr);
}

TEST_F(Warehouse, TimeAwayFillsTheWorkedCurrenciesAtTheirRateUpToTheLimit)
{
    Depot().Upgrade(Line(Type::Wallet));
    const auto awayWithRates = [this](int seconds) {
        // The rates are written by hand before each relaunch, so that the amounts below do not
        // hang on the stations round the warehouse.
        Datas().currencyOfflineEarningPerMinute()[Type::Wallet] = 3;
        // Cans have a rate but no worker here: nothing would hold them back.
        Datas().currencyOfflineEarningPerMinute()[Type::Can] = 3;
        Do(fmt::format("relaunch {}", seconds));
        Do("start");
    };
    awayWithRates(600);
    EXPECT_EQ(Stock(Type::Wallet), 30u - 10);  // 30 earned, cut to the limit of 20
    EXPECT_EQ(Stock(Type::Can), 0u);

    // Two minutes at 3 a minute add 6 to the 4 in stock, which stays under the limit and shows
    // that earnings are added to the stock and do not replace it.
    Depot().inventory().SetCurrency(Type::Wallet, 4, FeedbackFlags::None);
    awayWithRates(120);
    EXPECT_EQ(Stock(Type::Wallet), 10u);
    // Twenty-five hours would earn 4500, and the stock still ends at the limit.
    awayWithRates(25 * 3600);
    EXPECT_EQ(Stock(Type::Wallet), 20u);
}

TEST_F(Warehouse, TheRateEstimatedFromTheWorkersStationsOutlivesTheLoadOfTheWorldAndFillsTheStock)
{
    // The first purchase hires the worker and the other three raise him to level 3, which gives 35
    // places.
    for (int purchase = 0; purchase < 4; ++purchase)
        Depot().Upgrade(Line(Type::Wallet));
    // The estimate needs a worker who has already been running for a while, since it counts what
    // he can carry.
    RunFor(1);
    Depot().EstimateOfflineEarningRates();
    const uint64_t rate = Datas().currencyOfflineEarningPerMinute().ValueOr(Type::Wallet);
    EXPECT_GT(rate, 0u);
    const uint64_t before = Stock(Type::Wallet);

    Do("relaunch 30");
    Do("start");
    EXPECT_EQ(Datas().currencyOfflineEarningPerMinute().ValueOr(Type::Wallet), rate);
    // Thirty seconds earn half of the rate, rounded down: with an empty stock and a rate of 63
    // that is 31, just under the limit of 35.
    EXPECT_EQ(Stock(Type::Wallet), std::min(Limit(Type::Wallet), before + rate / 2));
}

TEST_F(Warehouse, ThePlayerCollectsTheStockThroughTheOpenDoorAndTheCratesShowWhatIsLeft)
{
    // No worker is hired here, for he would open the door himself.
    const float closed = Depot().m_doorTransform->LocalPosition().y;
    // With no worker the limit is 0, so it has to be raised by hand before the stock is put in.
    Depot().inventory().SetLimit(Type::Wallet, 20);
    Depot().inventory().SetCurrency(Type::Wallet, 20, FeedbackFlags::None);
    Frames(2);
    EXPECT_EQ(Depot().actualCapacity(), 20u);
    EXPECT_EQ(Depot().maxLimit(), 20u);
    // All crates show at a full stock and none at an empty one. The two frames above give them
    // time to follow the inventory.
    EXPECT_EQ(ShownCrates(), Depot().m_crates.size());

    Do("walk 27 -11.8");
    RunFor(0.3);
    // The door opens upwards, so its height is compared with the one taken before anybody came
    // near.
    EXPECT_GT(Depot().m_doorTransform->LocalPosition().y, closed + 1);
    Do(R"(expect events /sounds contains "OpenDoor")");
    RunFor(3);
    EXPECT_EQ(Stock(Type::Wallet), 0u);
    EXPECT_EQ(ApplicationManager::GetCurrency(Type::Wallet), 20u);
    EXPECT_EQ(Depot().actualCapacity(), 0u);
    EXPECT_EQ(ShownCrates(), 0u);

    Do("walk 27 -17");
    RunFor(0.8);
    EXPECT_NEAR(Depot().m_doorTransform->LocalPosition().y, closed, 0.01);
    Do(R"(expect events /sounds contains "CloseDoor")");
}

TEST_F(Warehouse, AWorkerTellsThePlayerNearHimWhenTheWarehouseIsFullOrHeHasHadNothingToDo)
{
    // Without a station to rob he has nothing to do.
    for (const Handle<TaskBehaviour>& station : Depot().TargetTasks(Type::Wallet))
        station->GetObject().SetActive(false);
    Depot().Upgrade(Line(Type::Wallet));
    WorkerCharacter& worker = *Depot().WorkerOf(Type::Wallet);
    ASSERT_NE(worker.m_speechBubble, nullptr);
    SpeechBubble& bubble = *worker.m_speechBubble;
    RunFor(0.5);
    // With nobody near he keeps quiet, however long he waits.
    EXPECT_FALSE(bubble.m_transformTweenAnim->Shown());

    // While he has nothing to do he strolls about, after a wait of his own: the player keeps at his side.
    const auto keepBeside = [this, &worker](double seconds) {
        // He may move at any time, so the player is put back at his side every tenth of a second.
        // One teleport would lose him.
        for (double waited = 0; waited < seconds; waited += 0.1) {
            GameManager::Player()->Movement().Teleport(worker.GetTransform().Position() + Vec3(1, 0, 0), false);
            RunFor(0.1);
        }
    };
    keepBeside(2.5);
    EXPECT_TRUE(bubble.m_transformTweenAnim->Shown());
    EXPECT_EQ(bubble.GetText(), "Hey boss!\nI have no task to do.");

    // He still has no station to rob, yet the full warehouse is what he speaks of: that message
    // goes before the other.
    Depot().inventory().SetCurrency(Type::Wallet, Limit(Type::Wallet), FeedbackFlags::None);
    keepBeside(1.2);
    EXPECT_EQ(bubble.GetText(), "Hey boss!\nWarehouse is full...");
}

TEST(OfflineRate, AveragesTheCyclesOfTheStationsAndTheirRewards)
{
    struct Case {
        std::vector<StationCycle> stations;
        float speed;
        uint64_t perMinute;
    };
    // A cycle is the station's time plus the way there and back: 3 + 2 * 2 / 5 = 3.8 seconds, and
    // 4 loot per cycle make 63 a minute. With two stations the cycles average 4.8 seconds and the
    // rewards 11 / 2, cut to 5, so 12.5 cycles make 62.5 and the result is 62. No stations, no
    // speed or a cycle without length give 0 and no division by zero.
    const Case cases[] = {
        {{{.reward = 4, .fullTime = 3, .distance = 2}}, 5, 63},
        {{{.reward = 4, .fullTime = 3, .distance = 2}, {.reward = 7, .fullTime = 5.4f, .distance = 1}}, 5, 62},
        {{}, 5, 0},
        {{{.reward = 4, .fullTime = 3, .distance = 2}}, 0, 0},
        {{{.reward = 4, .fullTime = 0, .distance = 0}}, 5, 0},
    };
    for (const auto& [stations, speed, perMinute] : cases)
        EXPECT_EQ(OfflineRatePerMinute(stations, 1, speed), perMinute) << stations.size() << " at " << speed;
}

}  // namespace
}  // namespace Quillo
