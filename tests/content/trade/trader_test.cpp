/*
 * Checks how a trader sells the player's loot in batches while the player is in his zone, and how
 * his prices, upgrades and price list follow. A test builds its trader far off with AddTrader(),
 * sets the balances, and starts a run by bringing zone and player together with MovePlayerIn().
 * The static events of TradeBehaviour feed the counters of the fixture, and the balances show what
 * each tick has sold. The upgrade and price list tests need no run: they work on the saved levels
 * and on a display taken from the pool.
 */
#include "engine/physics/collider.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/layers.h"
#include "game/core/save/game_datas.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/trade/trade_condition_display.h"
#include "game/world/trade/trade_upgradable.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Type = Currency::Type;

class Trader : public GameTest {
protected:
    void SetUp() override
    {
        Start();
        // Batches() compares balances from one tick to the next, so the sales are made without an
        // animation between them.
        Config().idleArcade.tradeCurrencyAnimation = CurrencyAnimation::None;
        Config().game.showFirstSellCinematic = true;
        // The cinematic is switched on, but a game that has already sold loot does not play it.
        // Only the test of the first sale sets this back to false.
        Datas().hasAlreadySellLoot.Set(true);
        TradeBehaviour::onPlayerTrade.Add(this, [this](Int2) { ++m_runs; });
        TradeBehaviour::onPlayerStopTrade.Add(this, [this] { ++m_stops; });
        TradeBehaviour::onFirstSellLootAction.Add(this, [this] { ++m_cinematics; });
    }

    /// A trader whose zone is away from the player until MovePlayerIn().
    TradeBehaviour& AddTrader(std::vector<Type> loot)
    {
        // Layer, place, trigger box and loot are all set inside the callback, so the zone is
        // complete when Build() returns. It starts at kAway so that no run begins before a test
        // has set its balances.
        Object& root = Object::Build("Trader", nullptr, [&](Object& zone) {
            zone.SetLayer(Layers::kPlayerTrigger);
            zone.SetPosition(kAway);
            zone.Add<BoxCollider>(Vec3(3)).m_isTrigger = true;
            auto& trader = zone.Add<TradeBehaviour>();
            for (const Type type : loot)
                trader.m_tradeList.push_back({.baseCurrencyType = type});
        });
        return root.Get<TradeBehaviour>();
    }

    // The zone is moved onto the player, not the player into the zone, so he stays where the world
    // put him.
    static void MovePlayerIn(TradeBehaviour& trader)
    {
        trader.GetObject().SetPosition(GameManager::Player()->GetTransform().Position());
    }

    static void Hold(Type type, uint64_t amount) { ApplicationManager::SetCurrency(type, amount, FeedbackFlags::None); }
    static uint64_t Held(Type type) { return ApplicationManager::GetCurrency(type); }

    /// What each tick sold of `type`, until the run ends.
    std::vector<uint64_t> Batches(Type type)
    {
        std::vector<uint64_t> sold;
        // One step is as long as one tick of the trade, so a step sees at most one batch. The loop
        // ends when nothing is held or 40 batches are noted.
        for (uint64_t before = Held(type); before > 0 && sold.size() < 40; before = Held(type)) {
            RunFor(0.1);
            // A step in which nothing was sold leaves no entry, so the list holds batch sizes
            // alone and never a zero.
            if (Held(type) != before)
                sold.push_back(before - Held(type));
        }
        return sold;
    }

    static constexpr Vec3 kAway{60, 0, 60};
    int m_runs = 0, m_stops = 0, m_cinematics = 0;
};

TEST_F(Trader, BatchesStartAtAHundredthOfTheLoadAndGrowByAFifth)
{
    struct Case {
        uint64_t held;
        std::vector<uint64_t> batches;
    };
    // The first batch is a hundredth of the load but at least 1: 250 gives 2, and 30 gives 1. Each
    // next one is a fifth larger, rounded down, but larger by at least 1: 2 would stay 2 and
    // becomes 3, 10 becomes 12, and 12 becomes 14 from 14.4. The last batch is cut to what is
    // left: 37 would be followed by 44, but only 19 remain.
    const Case cases[] = {
        {3, {1, 2}},
        {30, {1, 2, 3, 4, 5, 6, 7, 2}},
        {250, {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 19, 22, 26, 31, 37, 19}},
    };
    TradeBehaviour& trader = AddTrader({Type::Wallet});
    for (const auto& [held, batches] : cases) {
        // Cash starts from nothing in each case, so that the sum below is the pay for this load
        // alone.
        Hold(Type::Soft, 0);
        Hold(Type::Wallet, held);
        MovePlayerIn(trader);
        EXPECT_EQ(Batches(Type::Wallet), batches) << held;
        EXPECT_EQ(Held(Type::Soft), held * Helpers::IdleArcadeUtils::GetItemPriceFromDatas(Type::Wallet)) << held;
        // The zone has to be left between cases, and the stop noticed, or the next load would not
        // begin a run of its own with a first batch of a hundredth.
        trader.GetObject().SetPosition(kAway);
        RunFor(0.2);
    }
    EXPECT_EQ(m_runs, 3);
    EXPECT_EQ(m_stops, 3);
}

TEST_F(Trader, SellsEveryKindItBuysInTheSameTicksAndStopsWhenThePlayerLeaves)
{
    TradeBehaviour& trader = AddTrader({Type::Wallet, Type::Can});
    Hold(Type::Wallet, 1000);
    Hold(Type::Can, 300);
    Hold(Type::Tire, 50);
    MovePlayerIn(trader);
    RunFor(0.45);
    EXPECT_EQ(trader.TradeStatus(), TradeBehaviour::TradeState::Trading);
    // Five ticks fit into 0.45 seconds, the first of them at the start. Each kind grows from its
    // own load: wallets begin at 10 and lose 71, cans begin at 3 and lose 25, and both sell in the
    // same ticks.
    EXPECT_EQ(Held(Type::Wallet), 1000u - 10 - 12 - 14 - 16 - 19);
    EXPECT_EQ(Held(Type::Can), 300u - 3 - 4 - 5 - 6 - 7);
    // Tires are not on this trader's list, so he leaves them alone.
    EXPECT_EQ(Held(Type::Tire), 50u);
    EXPECT_FALSE(trader.CanShowPopup());

    trader.GetObject().SetPosition(kAway);
    RunFor(0.5);
    EXPECT_EQ(m_stops, 1);
    EXPECT_EQ(trader.TradeStatus(), TradeBehaviour::TradeState::WaitingForTrade);
    const uint64_t left = Held(Type::Wallet);
    MovePlayerIn(trader);
    // Short enough for the first batch only. With 929 wallets left it would be 9, not the 22 that
    // would follow the 19 of the broken run.
    RunFor(0.05);
    // A new run starts again from a hundredth of what is left.
    EXPECT_EQ(left - Held(Type::Wallet), left / 100);
    EXPECT_EQ(m_runs, 2);
}

TEST_F(Trader, TheFirstSaleOfAGamePlaysItsCinematicAndAnnouncesTheRunAgainAfterIt)
{
    Datas().hasAlreadySellLoot.Set(false);
    TradeBehaviour& trader = AddTrader({Type::Wallet});
    Hold(Type::Wallet, 400);
    MovePlayerIn(trader);
    RunFor(0.1);
    EXPECT_EQ(m_cinematics, 1);
    EXPECT_TRUE(Datas().hasAlreadySellLoot());
    EXPECT_EQ(m_runs, 1);
    // At ten ticks a second 400 wallets take nineteen batches, from 4, 5 and 6 up to 52 and 62 and
    // a last one of 16. That is about 1.9 seconds of selling.
    RunFor(2.7);
    EXPECT_EQ(m_runs, 2);
    EXPECT_EQ(m_cinematics, 1);
    EXPECT_EQ(Held(Type::Wallet), 0u);
}

TEST_F(Trader, ATraderWithNothingToBuyIsInert)
{
    // Declared before the trader is built, so that the error is expected at whatever point of his
    // life it comes.
    Do("expect-error buys nothing");
    TradeBehaviour& trader = AddTrader({});
    Hold(Type::Wallet, 10);
    MovePlayerIn(trader);
    RunFor(0.5);
    EXPECT_EQ(Held(Type::Wallet), 10u);
    EXPECT_EQ(m_runs, 0);
}

TEST_F(Trader, SellPriceUpgradesCostTheFirstPriceThenARisingOne)
{
    const GameConfig::CurrencyConfig& prices = Config().idleArcade.currencyConfigDictionary.At(Type::Can);
    TradeUpgradable can(Type::Can);
    // Level 0 costs the first price. From there the price is the level times the upgrade price, so
    // level 3 costs three of them.
    Datas().currenciesLevelsDictionary()[Type::Can] = 0;
    EXPECT_EQ(can.GetUpgradablePrice(), prices.currencyFirstUpgradePrice);
    Datas().currenciesLevelsDictionary()[Type::Can] = 3;
    EXPECT_EQ(can.GetUpgradablePrice(), 3 * prices.currencyUpgradePrice);

    TradeBehaviour& trader = AddTrader({Type::Can, Type::Wallet});
    std::vector<std::pair<Int2, Type>> upgrades;
    TradeBehaviour::onPlayerTradeCurrencyUpgrade.Add(this,
                                                     [&](Int2 tile, Type type) { upgrades.push_back({tile, type}); });
    // The trader needs a moment in the running game before his list of upgrades is there.
    Frames(2);
    ASSERT_EQ(trader.UpgradableList().size(), 2u);
    // The front entry is the can, the first currency handed to AddTrader(). Its level goes from
    // the 3 set above to 4, and the event carries the new level.
    trader.Upgrade(*trader.UpgradableList().front());
    EXPECT_EQ(Datas().currenciesLevelsDictionary().At(Type::Can), 4);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades.front().second, Type::Can);
    Do(R"(expect events /analytics/name=trade_upgraded/parameters/trade_level "4")");
}

TEST_F(Trader, APooledPriceListFitsItsRowsToEachTraderAndFollowsHisPrices)
{
    TradeConditionDisplay* display = TradeConditionDisplayPool::Take();
    ASSERT_NE(display, nullptr);
    const std::vector<Trade> three = {{Type::Wallet}, {Type::Can}, {Type::Tire}};
    display->Init(three, nullptr, "Three");
    EXPECT_EQ(display->RowCount(), 3);
    const std::vector<Trade> one = {{Type::Can}};
    // The same display is filled again without going back to the pool, so the two rows left over
    // from the first trader have to go.
    display->Init(one, nullptr, "One");
    EXPECT_EQ(display->RowCount(), 1);
    EXPECT_EQ(display->GetObject().Name(), "TradeConditionDisplay_One");

    // Shown twice on purpose: if the second call subscribed once more, a single removal in
    // PutBack() could leave an entry behind, and the last check would find it.
    display->Show(true);
    display->Show(true);
    EXPECT_TRUE(
        TradeUpgradable::onTradeCurrencyUpgradeDone.Contains(display, &TradeConditionDisplay::RefreshConditionDisplay));
    TradeConditionDisplayPool::PutBack(display);
    EXPECT_FALSE(
        TradeUpgradable::onTradeCurrencyUpgradeDone.Contains(display, &TradeConditionDisplay::RefreshConditionDisplay));
}

}  // namespace
}  // namespace Quillo
