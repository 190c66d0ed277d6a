#pragma once

#include "game/world/currency/currency.h"
#include "game/world/currency/currency_animation.h"
#include "game/world/currency/following_utility.h"

namespace Quillo {
class Inventory;
}

/// The one road by which currency moves between two owners. The sender pays when a piece leaves and the receiver is
/// paid when it lands. Amounts are not compared with what the sender holds, unless the transfer asks for it.
namespace Quillo::CurrencyTransations {

struct CurrencyExchangeParameters {
    Currency currencySent;
    Currency currencyReceived;
    FollowingUtility originTarget;            ///< Where the sender stands.
    FollowingUtility stackOriginTarget;       ///< Where the currency leaves his stack.
    FollowingUtility destinationTarget;       ///< Where the receiver stands.
    FollowingUtility stackDestinationTarget;  ///< Where the currency lands on his stack.
    Handle<Inventory> receiverInventory;      ///< Either may be empty.
    Handle<Inventory> senderInventory;
    bool receivedCurrencyIsRatio = false;  ///< In an exchange, what is received counts for each unit sent.
    /// In an exchange by ratio, a piece that leaves takes no more than the sender still holds, and only what it took is
    /// answered. Without it the sender pays for whatever leaves, held or not.
    bool sendsOnlyWhatIsHeld = false;
};

/// One way, in up to ten pieces. The pieces carry `currencyReceived`, and each costs the sender its own amount.
void SendCurrency(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                  FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks);
/// One way, in one piece.
void SendCurrencyOnce(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                      FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks);
/// There and back, in up to ten pieces. Without the ratio each of them earns the whole of `currencyReceived`.
void AnimationExchange(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                       FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks,
                       FeedbackFlags spawnOnGroundFeebacks);
/// There and back, in one piece.
void AnimationExchangeOnce(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                           FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks,
                           FeedbackFlags spawnOnGroundFeebacks);

void TryAddCurrency(Currency currency, Inventory* inventory, FeedbackFlags feedbackFlags);
void TryRemoveCurrency(Currency currency, Inventory* inventory, FeedbackFlags feedbackFlags);
void PlayWorldSpawnFeedbacks(FeedbackFlags feedbackFlags, Currency::Type currencyType);

/// Lands every piece now: those in the air, those that have yet to leave, and those that a landing would send on.
/// Call it before whatever would end their flights, or save the game without them.
void SettleAllFlights();

}  // namespace Quillo::CurrencyTransations
