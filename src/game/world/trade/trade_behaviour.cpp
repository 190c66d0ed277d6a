/*
 * Sells the player's loot while he stands at the trader, in batches that grow until he leaves or
 * has nothing left to sell. Init waits for the game's datas and then prepares the displays, the
 * batches and the upgrades. After that OnTriggerStay drives the trade: one call starts a run, and
 * later calls let Trade sell a batch whenever the interval has passed. m_currenciesToConsume holds
 * one batch size for each entry of m_tradeList, at the same index, and m_tradeStatus tells whether
 * a run is on. The two displays follow a trigger of their own and the changes of the player's
 * currencies.
 */
#include "game/world/trade/trade_behaviour.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/currency_display.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/inventory.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/trade/trade_condition_display.h"
#include "game/world/trade/trade_upgradable.h"
#include "game/world/upgrades/idle_arcade_utils.h"

namespace Quillo {
namespace {

constexpr double kTickInterval = 0.1;    ///< Seconds of game time between two batches.
constexpr float kFirstBatchShare = 100;  ///< A run's first batch is this fraction of what is held.
constexpr float kBatchGrowthShare = 5;   ///< Each batch is larger than the last by this fraction of it.
constexpr float kCinematicLead = 1;      ///< Seconds between the cinematic's start and the first run.
constexpr float kCinematicTail = 1.7f;   ///< Seconds of the cinematic after the run has begun.

/// max(value / share, 1), in single precision as the designers tuned it.
uint64_t ShareOrOne(uint64_t value, float share)
{
    // 300 at a share of 100 gives 3, and 40 gives 1. Even 0 gives 1, so a batch can always grow.
    return std::max<uint64_t>(SaturatingCast<uint64_t>(float(value) / share), 1);
}

uint64_t Held(Currency::Type type) { return ApplicationManager::GetCurrency(type); }

}  // namespace

void TradeBehaviour::OnCreate()
{
    // Init reads what the player holds, so it has to wait until the datas are there.
    GameDatas::WhenInitialized({this, [this] { Init(); }});
    if (m_displayPlayerTrigger) {
        m_displayPlayerTrigger->onTriggerEnter.Add(this, &TradeBehaviour::RefreshNotificationDisplay);
        m_displayPlayerTrigger->onTriggerEnter.Add(this, &TradeBehaviour::RefreshTradeDisplay);
        m_displayPlayerTrigger->onTriggerExit.Add(this, &TradeBehaviour::HideNotificationDisplay);
        m_displayPlayerTrigger->onTriggerExit.Add(this, &TradeBehaviour::HideTradeDisplay);
    }
    ApplicationManager::onCurrencyChange.Add(this, &TradeBehaviour::OnCurrencyChange);
}

void TradeBehaviour::OnDestroy()
{
    TradeConditionDisplayPool::PutBack(m_tradeConditionDisplay);
    CurrencyDisplayPool::PutBack(m_notificationDisplay);
}

void TradeBehaviour::Init()
{
    // An empty list makes the trader inert: InitDisplays reads the first trade, which must exist,
    // and the trigger and currency handlers check this flag before they act.
    m_isInert = m_tradeList.empty();
    if (m_isInert) {
        Log::Error("The trader {} buys nothing", GetObject().Path());
        return;
    }
    InitDisplays();
    // Keeps the batches as long as the trade list, since StartRun and Trade use one index for
    // both.
    m_currenciesToConsume.assign(m_tradeList.size(), 0);
    tradeDictionary.Clear();
    for (const Quillo::Trade& trade : m_tradeList)
        tradeDictionary.Add(trade.baseCurrencyType, trade);
    RefreshNotificationDisplay();
    InitUpgradableList();
}

void TradeBehaviour::InitDisplays()
{
    // A display that is already held is kept, so a further Init takes no second one from the pool.
    if (!m_tradeConditionDisplay)
        m_tradeConditionDisplay = TradeConditionDisplayPool::Take();
    if (m_tradeConditionDisplay) {
        m_tradeConditionDisplay->Init(m_tradeList, m_conditionDisplayTransform, GetObject().Name());
        m_tradeConditionDisplay->m_uiFollower->BelongTo(TraderTransform());
        m_tradeConditionDisplay->Hide(true);
    }
    if (!m_notificationDisplay)
        m_notificationDisplay = CurrencyDisplayPool::Take();
    if (m_notificationDisplay) {
        m_notificationDisplay->Init({m_tradeList.front().currencyGivenType, 0}, m_conditionDisplayTransform,
                                    m_notificationWorldOffset, false);
        m_notificationDisplay->m_uiFollower->BelongTo(TraderTransform());
    }
}

// The first trade stands for the whole trader. Without trades, or without an asset for that
// currency, the default colour is returned.
Color TradeBehaviour::GroupColor() const
{
    if (m_tradeList.empty())
        return {};
    const auto* asset = ApplicationManager::Assets().currencyAssetDictionary.Find(m_tradeList.front().baseCurrencyType);
    return asset ? asset->groupColor : Color{};
}

bool TradeBehaviour::PlayerHasSomethingToSell() const
{
    return std::ranges::any_of(m_tradeList,
                               [](const Quillo::Trade& trade) { return Held(trade.baseCurrencyType) > 0; });
}

void TradeBehaviour::OnTriggerEnter(Collider& other)
{
    if (IsPlayer(other))
        ResetPopupTimer();
}

void TradeBehaviour::OnTriggerStay(Collider& other)
{
    if (m_isInert || !IsPlayer(other))
        return;
    m_isTriggered = true;
    TryShowPopup();
    // Starting a run only sets the batches and the state, so the first batch is sold by a later
    // call and not by the one that starts it.
    if (m_tradeStatus == TradeState::Trading) {
        Trade();
    } else if (PlayerHasSomethingToSell()) {
        GameDatas& datas = ApplicationManager::Datas();
        if (datas.hasAlreadySellLoot()) {
            onPlayerTrade.Raise(TilePosition());
            StartRun();
        } else {
            // Set before the routine starts, so that the first sale is played once and later calls
            // take the ordinary branch.
            datas.hasAlreadySellLoot.Set(true);
            m_firstSell = StartRoutine(FirstSellCR());
        }
    }
}

void TradeBehaviour::OnTriggerExit(Collider& other)
{
    if (!IsPlayer(other))
        return;
    onPopupShouldHide.Raise();
    m_isTriggered = false;
    // Leaving ends the run whatever is left to sell. The next run starts again from small batches.
    StopRun();
    ResetPopupTimer();
}

bool TradeBehaviour::CanShowPopup() const
{
    // Adds one condition to the base's own: no popup while a run is on.
    return UpgradableElement::CanShowPopup() && m_tradeStatus != TradeState::Trading;
}

void TradeBehaviour::StartRun()
{
    // With 1000 held the first batch is 10. A currency of which the player holds none still gets a
    // batch of 1, so loot that arrives during the run is sold as well.
    for (size_t i = 0; i < m_tradeList.size(); ++i)
        m_currenciesToConsume[i] = ShareOrOne(Held(m_tradeList[i].baseCurrencyType), kFirstBatchShare);
    m_tradeStatus = TradeState::Trading;
}

void TradeBehaviour::StopRun()
{
    // The event is raised only if a run was on, so stopping twice reports one stop.
    if (std::exchange(m_tradeStatus, TradeState::WaitingForTrade) == TradeState::Trading)
        onPlayerStopTrade.Raise();
}

void TradeBehaviour::Trade()
{
    const double now = Time::Now();
    // The tolerance lets a step through whose time difference comes out a hair below the interval.
    if (now - m_lastTime < kTickInterval - Time::kTolerance)
        return;
    m_lastTime = now;
    // Loot can run out in the middle of a run. The run then ends here while the player still
    // stands in the trigger, and OnTriggerStay starts a new one once he holds something again.
    if (!PlayerHasSomethingToSell()) {
        StopRun();
    } else {
        for (size_t i = 0; i < m_tradeList.size(); ++i) {
            // Read afresh for each trade, since a sale just before it may have changed what is
            // held. The last batch shrinks to the rest: with a batch of 12 and 7 held, 7 are sold.
            const uint64_t held = Held(m_tradeList[i].baseCurrencyType);
            if (m_currenciesToConsume[i] > 0 && held > 0)
                Sell(m_tradeList[i], std::min(m_currenciesToConsume[i], held));
        }
    }
    GrowBatches();
}

void TradeBehaviour::GrowBatches()
{
    // A batch of 10 grows by 10 / 5 = 2 to 12, and one below 5 grows by at least 1. The saturating
    // sum stops at the largest value instead of wrapping round to a small batch.
    for (uint64_t& batch : m_currenciesToConsume)
        batch = SaturatingAdd(batch, ShareOrOne(batch, kBatchGrowthShare));
}

void TradeBehaviour::Sell(const Quillo::Trade& trade, uint64_t batch) const
{
    const PlayerCharacter* player = GameManager::Player();
    if (!player)
        return;
    // The price is for one item, so 12 items at 5 bring 60. The product saturates for the same
    // reason as the batches.
    const uint64_t price = Helpers::IdleArcadeUtils::GetItemPriceFromDatas(trade.baseCurrencyType);
    Transform& playerTransform = player->GetTransform();
    // Without a figure of its own the trader's object serves as the place that the loot flies to.
    const Transform& trader = m_traderTransform ? *m_traderTransform : GetTransform();
    // The player's inventory is both sender and receiver: he gives the loot and gets the money,
    // and the trader is only the target of the animation.
    const CurrencyTransations::CurrencyExchangeParameters parameters{
        .currencySent = {trade.baseCurrencyType, batch},
        .currencyReceived = {trade.currencyGivenType, SaturatingMultiply(batch, price)},
        .originTarget = FollowingUtility(playerTransform),
        .stackOriginTarget = player->m_stackManager
                                 ? player->m_stackManager->GetFollowingUtility(trade.baseCurrencyType)
                                 : FollowingUtility(playerTransform),
        .destinationTarget = FollowingUtility(trader),
        .stackDestinationTarget = FollowingUtility(trader),
        .receiverInventory = player->m_characterInventory,
        .senderInventory = player->m_characterInventory,
    };
    CurrencyTransations::AnimationExchangeOnce(ApplicationManager::Config().idleArcade.tradeCurrencyAnimation,
                                               parameters, FeedbackFlags::All, FeedbackFlags::All, FeedbackFlags::All);
}

Routine TradeBehaviour::FirstSellCR()
{
    // With the cinematic the routine waits 1 second before its StartRun and raises onPlayerTrade
    // 1.7 seconds later, 2.7 in all. Without it, neither wait happens and the event follows
    // StartRun directly.
    const bool cinematic = ApplicationManager::Config().game.showFirstSellCinematic;
    if (cinematic) {
        onFirstSellLootAction.Raise();
        co_await Seconds(kCinematicLead);
    }
    StartRun();
    if (cinematic)
        co_await Seconds(kCinematicTail);
    onPlayerTrade.Raise(TilePosition());
}

void TradeBehaviour::RefreshNotificationDisplay()
{
    if (!m_notificationDisplay)
        return;
    if (PlayerHasSomethingToSell())
        m_notificationDisplay->Show();
    else
        m_notificationDisplay->Hide();
}

void TradeBehaviour::RefreshTradeDisplay()
{
    if (!m_tradeConditionDisplay)
        return;
    // The reverse of the notification: what the trader buys is shown to a player who has nothing
    // of it, and hidden from one who can sell.
    if (PlayerHasSomethingToSell())
        m_tradeConditionDisplay->Hide(false);
    else
        m_tradeConditionDisplay->Show(false);
}

void TradeBehaviour::HideNotificationDisplay()
{
    if (m_notificationDisplay)
        m_notificationDisplay->Hide();
}

void TradeBehaviour::HideTradeDisplay()
{
    if (m_tradeConditionDisplay)
        m_tradeConditionDisplay->Hide(false);
}

void TradeBehaviour::OnCurrencyChange(Currency::Type, uint64_t)
{
    // Outside the trigger a change is ignored, as entering it refreshes both displays anyway. The
    // currency and the amount are not looked at, because the refresh checks all trades again.
    if (m_isInert || !m_displayPlayerTrigger || !m_displayPlayerTrigger->IsTriggered())
        return;
    RefreshNotificationDisplay();
    RefreshTradeDisplay();
}

void TradeBehaviour::InitUpgradableList()
{
    UpgradableElement::InitUpgradableList();
    // Each trade adds an upgradable for the currency it buys, and Upgrade recognises these by
    // their type.
    for (const Quillo::Trade& trade : m_tradeList)
        m_upgradableList.push_back(std::make_unique<TradeUpgradable>(trade.baseCurrencyType));
}

void TradeBehaviour::Upgrade(IUpgradable& upgradable)
{
    UpgradableElement::Upgrade(upgradable);
    const Int2 tile = TilePosition();
    onPlayerTradeUpgrade.Raise(tile);
    // The first event goes out for every upgrade made here, the second only for one that belongs
    // to a currency. The cast gives null for other kinds.
    if (const auto* line = dynamic_cast<const TradeUpgradable*>(&upgradable))
        onPlayerTradeCurrencyUpgrade.Raise(tile, line->currencyType);
}

}  // namespace Quillo
