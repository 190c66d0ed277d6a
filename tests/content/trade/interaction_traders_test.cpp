/*
 * Plays two dealers of the first world in the running game: one buys the loot the player holds,
 * the other empties the stocks of staffed warehouses. The tests set balances and stocks directly,
 * and those about opening bring the player to a dealer with StandAt() and read m_opened. A tap on
 * the free button then makes the deal, and the flights of currency are settled before the balances
 * are compared. An offer is worked out on the way in, so whatever it depends on must be set before
 * StandAt(), and a changed offer needs WalkAway() and another visit.
 */
#include "engine/canvas/label.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/interactions/buy_all_interact_behaviour.h"
#include "game/activities/interactions/collect_all_interact_behaviour.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/currency_display.h"
#include "game/ui/displays/interaction_displays.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/inventory.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "game/world/warehouse/warehouse_behaviour.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using Type = Currency::Type;
using Helpers::IdleArcadeUtils::GetItemPriceFromDatas;
using Scene::MainScene::UI::InteractPopup;
using Scene::MainScene::UI::MainSceneUIManager;

/// The dealers of the first world, whole, with all its tiles open.
class Dealers : public GameTest {
protected:
    void SetUp() override
    {
        Start(R"(--unlock 0 --save {"haveCompleteTutorial":true})");
        // The argument is ignored, so the count does not tell one dealer from another: a test that
        // reads it should visit one dealer only.
        AInteractBehaviour::onInteractEventTriggered.Add(this, [this](const auto&) { ++m_opened; });
    }

    static void Hold(Type type, uint64_t amount) { ApplicationManager::SetCurrency(type, amount, FeedbackFlags::None); }
    static uint64_t Held(Type type) { return ApplicationManager::GetCurrency(type); }
    static uint64_t Price(Type type) { return GetItemPriceFromDatas(type); }

    /// Through the zone round the dealer, where what he offers is worked out, onto his frame.
    void StandAt(const AInteractBehaviour& dealer)
    {
        // Two stops, the first 2.6 short of the dealer along z and the second on the spot itself.
        // The half second after each lets the zone be noticed before the frame is reached.
        for (const Vec3& step : {Vec3(0, 0, -2.6f), Vec3()}) {
            GameManager::Player()->Movement().Teleport(dealer.GetTransform().Position() + step, false);
            Do("wait 0.5");
        }
    }
    void WalkAway()
    {
        GameManager::Player()->Movement().Teleport(Int2(0, 0), false);
        Do("wait 0.5");
    }
    InteractPopup& Popup() const { return FindInScene<MainSceneUIManager>()->GetPopup<InteractPopup>(); }

    int m_opened = 0;
};

TEST_F(Dealers, TheBuyerCountsThisWorldsLootAtItsPriceAndDoublesItUnderAMoneyBuff)
{
    auto& buyer = *FindInScene<BuyAllInteractBehaviour>();
    Hold(Type::Wallet, 6);
    Hold(Type::Can, 5);
    // Loot of the other world is neither counted nor bought.
    Hold(Type::Burger, 7);
    const uint64_t sum = 6 * Price(Type::Wallet) + 5 * Price(Type::Can);
    EXPECT_EQ(buyer.ComputeCurrencyToGive(), sum);

    BuffManager::Instance()->AddBuff(BuffType::Money, 60, 60, BuffManager::BuffMode::Set);
    EXPECT_EQ(buyer.ComputeCurrencyToGive(), 2 * sum);
    // The buff touches what is paid out and not Sum(), which stays the bare worth of the loot: for
    // loot worth 100 the buyer pays 200 while Sum() still says 100.
    EXPECT_EQ(buyer.Sum(), sum);

    StandAt(buyer);
    EXPECT_EQ(m_opened, 1);
    Do("tap InteractFreeBtn");
    // The pay arrives in flight, so it has to be settled before the balances below can be read.
    CurrencyTransations::SettleAllFlights();
    EXPECT_EQ(Held(Type::Soft), 2 * sum);
    EXPECT_EQ(Held(Type::Wallet) + Held(Type::Can), 0u);
    EXPECT_EQ(Held(Type::Burger), 7u);
    EXPECT_EQ(buyer.Sum(), 0u);
}

TEST_F(Dealers, TheBuyerOfAPlayerWithCashAloneShowsNothingToGainAndStaysShut)
{
    auto& buyer = *FindInScene<BuyAllInteractBehaviour>();
    // Soft is the currency a sale pays out, not loot, so even 500 of it leaves the offer at
    // nothing.
    Hold(Type::Soft, 500);
    StandAt(buyer);
    EXPECT_EQ(m_opened, 0);
    EXPECT_FALSE(Popup().GetObject().IsActive());
    const auto* tag = FindInScene<BuyAllDisplay>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_currencyDisplay->m_currencyText->Text(), "+0");

    // Loot picked up nearby opens it on the next visit.
    Hold(Type::Wallet, 2);
    // He already stands in the zone, so he has to leave it for the offer to be worked out anew.
    WalkAway();
    StandAt(buyer);
    EXPECT_EQ(m_opened, 1);
}

TEST_F(Dealers, ASaleOnTheWayPaysOnlyForTheLootStillHeld)
{
    auto& buyer = *FindInScene<BuyAllInteractBehaviour>();
    // With this animation the wallets leave the player over time, which makes room for a second
    // sale and a loss in the middle of the first.
    Config().idleArcade.rvTradeCurrencyAnimation = CurrencyAnimation::CharacterStackAndUI;
    Hold(Type::Wallet, 40);
    // Two sales before the first has left the player's stack, and a loss of the rest on top.
    buyer.BuyEverythingFromPlayer();
    Do("wait 0.15");
    buyer.BuyEverythingFromPlayer();
    Do("wait 0.15");
    // If 30 of the 40 wallets were still held here, 15 would be lost and the other 15 would go on
    // to the buyer, who then pays for 25 in all.
    const uint64_t lost = Held(Type::Wallet) / 2;
    Hold(Type::Wallet, Held(Type::Wallet) - lost);
    CurrencyTransations::SettleAllFlights();
    Do("wait 3");
    EXPECT_EQ(Held(Type::Wallet), 0u);
    // Keeps the test from passing idly: were the wallets all gone by now, nothing would be lost
    // and the sum below would hold without the loss being tried.
    EXPECT_GT(lost, 0u);
    EXPECT_EQ(Held(Type::Soft), (40 - lost) * Price(Type::Wallet));
}

TEST_F(Dealers, TheCollectorTakesOnlyStaffedStockAndEmptiesItAtOnce)
{
    auto& collector = *FindInScene<CollectAllInteractBehaviour>();
    // Without a worker anywhere it never opens, however full the stocks.
    WarehouseBehaviour& warehouse = *GameManager::CurrentTilemap()->availableWarehouses.front();
    // The limits are set by hand because no worker has been hired who would open these currencies.
    warehouse.inventory().SetLimit(Type::Wallet, 20);
    warehouse.inventory().SetLimit(Type::Can, 20);
    warehouse.inventory().SetCurrency(Type::Wallet, 10, FeedbackFlags::None);
    warehouse.inventory().SetCurrency(Type::Can, 20, FeedbackFlags::None);
    EXPECT_EQ(collector.ComputeWarehouseFillAmount(), 0);
    StandAt(collector);
    EXPECT_EQ(m_opened, 0);
    WalkAway();

    warehouse.AddWorker(Type::Wallet, 0, false);
    // Set again after the hire, so that the stock is 10 of 20 whatever the hire has done to the
    // limit and the amount.
    warehouse.inventory().SetLimit(Type::Wallet, 20);
    warehouse.inventory().SetCurrency(Type::Wallet, 10, FeedbackFlags::None);
    StandAt(collector);
    // Only the staffed wallets count, and 10 of 20 is 0.5. With the cans it would be 30 of 40, or
    // 0.75.
    EXPECT_FLOAT_EQ(collector.FillAmount(), 0.5f);
    EXPECT_EQ(m_opened, 1);
    Do("tap InteractFreeBtn");
    // The stock is gone before it lands.
    EXPECT_EQ(warehouse.inventory().GetCurrency(Type::Wallet), 0u);
    // Read before the flights settle: the figure has to fall with the stock and not with the
    // arrival of the loot.
    EXPECT_EQ(collector.FillAmount(), 0);
    CurrencyTransations::SettleAllFlights();
    EXPECT_EQ(Held(Type::Wallet), 10u);
    EXPECT_EQ(Held(Type::Can), 0u);
    EXPECT_EQ(warehouse.inventory().GetCurrency(Type::Can), 20u);
}

}  // namespace
}  // namespace Quillo
