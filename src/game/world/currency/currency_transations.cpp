/*
 * Moves amounts between two inventories, at once or carried by flying pieces. The public functions
 * pack their arguments into a Transfer, which debits, launches and credits. Sending flies the
 * received currency and credits it on landing; an exchange flies the sent currency first, and its
 * landing launches the answer. A single piece is debited before launch, several are debited one by
 * one as they depart. Credit waits for the last landing, so in between an amount is in neither
 * inventory.
 */
#include "game/world/currency/currency_transations.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/currency/flights/currency_sender.h"
#include "game/world/currency/flights/currency_spawner.h"
#include "game/world/currency/flights/currency_ui_spawner.h"
#include "game/world/currency/inventory.h"

namespace Quillo::CurrencyTransations {
namespace {

using enum CurrencyAnimation;

constexpr Vec3 kLift{0, 0.5f, 0};
constexpr Vec3 kDropToGround{0, -0.4f, 0};

FollowingUtility Lifted(const FollowingUtility& point) { return {point, kLift}; }

// Relies on the enumerators' order: a new animation has to stand between None and
// CharacterStackAndUI, or it is treated as not animated and credited at once.
bool IsAnimated(CurrencyAnimation animation) { return animation > None && animation <= CharacterStackAndUI; }

/// Whether an amount leaves in one piece that is already paid for, or in several that are paid for as they leave.
enum class Pieces { One, Several };

/// What the pieces of one transfer have to remember. Their callbacks hold copies of it.
struct Transfer {
    CurrencyAnimation animation;
    CurrencyExchangeParameters parameters;
    FeedbackFlags senderFeedbacks;
    FeedbackFlags receiverFeedbacks;
    FeedbackFlags groundFeedbacks = FeedbackFlags::None;
    /// Units that left without being held, and that no answer has yet left unpaid.
    std::shared_ptr<uint64_t> unheld = parameters.sendsOnlyWhatIsHeld ? std::make_shared<uint64_t>(0) : nullptr;

    void Debit(uint64_t amount) const
    {
        const Currency::Type type = parameters.currencySent.type;
        // With 30 held and 50 leaving, 20 is added to the count that all copies share and 30 is
        // removed. Without a sender inventory nothing is counted, and the whole amount is
        // answered.
        if (unheld && parameters.senderInventory) {
            const uint64_t held = parameters.senderInventory->GetCurrency(type);
            if (amount > held) {
                *unheld = SaturatingAdd(*unheld, amount - held);
                amount = held;
            }
        }
        TryRemoveCurrency({type, amount}, parameters.senderInventory, senderFeedbacks);
    }

    void Credit(Currency currency) const { TryAddCurrency(currency, parameters.receiverInventory, receiverFeedbacks); }

    // Uses up the shared count, so call it once for each landed amount, after its debit. With a
    // rate of 2 and 20 unheld, 50 landed answers (50 - 20) * 2 = 60. Without the ratio flag the
    // answer is the fixed amount, whatever landed.
    Currency AnswerTo(uint64_t amountSent) const
    {
        if (unheld) {
            // Five pieces of 10 against 30 held leave 20 unheld; the next to land absorb it, so 30
            // is answered in total. The minimum keeps both unsigned subtractions from wrapping.
            const uint64_t unpaid = std::min(*unheld, amountSent);
            *unheld -= unpaid;
            amountSent -= unpaid;
        }
        const auto [type, amount] = parameters.currencyReceived;
        return {type, parameters.receivedCurrencyIsRatio ? SaturatingMultiply(amount, amountSent) : amount};
    }

    WorldLanding CreditOnLanding() const
    {
        return WorldLanding::Unowned([*this](Currency piece, Vec3) { Credit(piece); });
    }

    WorldLanding CreditAtTopBar() const
    {
        // Two flights in a row: the world piece lands, an icon starts from that spot, and only the
        // icon's landing credits the inventory.
        return WorldLanding::Unowned([*this](Currency piece, Vec3 position) {
            CurrencyUISpawnerPool::Spawn(piece.type, piece.amount, position, false,
                                         ScreenLanding::Unowned([*this](Currency icon) { Credit(icon); }));
        });
    }

    template <class Pool, class... Route>
    void Launch(Pieces pieces, Currency currency, const Route&... route) const
    {
        // A single piece gets no departure callback, so any debit it needs must be done before;
        // otherwise each leaving piece debits its own share. The route's arguments have to match
        // the order of the chosen pool's spawn functions.
        if (pieces == Pieces::One)
            Pool::SpawnCurrencyOnce(currency.type, currency.amount, route...);
        else
            Pool::SpawnCurrency(currency.type, currency.amount, route...,
                                PieceDeparture::Unowned([*this](uint64_t amount) { Debit(amount); }));
    }

    // The pieces carry what the receiver gets, so landing credits them unchanged, without
    // AnswerTo. Animations other than the two tested by name share the route between the stack
    // points.
    void Send(Pieces pieces) const
    {
        const CurrencyExchangeParameters& p = parameters;
        if (animation == WorldAndUI)
            Launch<CurrencySpawnerPool>(pieces, p.currencyReceived, Lifted(p.originTarget), CreditAtTopBar());
        else if (animation == WorldAndCharacter)
            Launch<CurrencySenderPool>(pieces, p.currencyReceived, Lifted(p.originTarget), Lifted(p.destinationTarget),
                                       CreditOnLanding());
        else
            Launch<CurrencySenderPool>(pieces, p.currencyReceived, Lifted(p.stackOriginTarget),
                                       p.stackDestinationTarget, CreditOnLanding());
    }

    FollowingUtility SellerPoint() const
    {
        const bool leavesStack = animation == WorldAndCharacterStack || animation == CharacterStackAndUI;
        return Lifted(leavesStack ? parameters.stackOriginTarget : parameters.originTarget);
    }

    FollowingUtility BuyerPoint() const
    {
        return Lifted(animation == WorldAndCharacterStack ? parameters.stackDestinationTarget
                                                          : parameters.destinationTarget);
    }

    void Exchange(Pieces pieces) const
    {
        // The pieces carry the sent currency here, and each landing launches its own answer. Icons
        // are answered at the buyer's point, while world pieces also hand on the position where
        // they landed.
        if (animation == WorldAndUI) {
            const auto answer = [*this](Currency sent) { BurstAnswer(sent, BuyerPoint()); };
            Launch<CurrencyUISpawnerPool>(pieces, parameters.currencySent, BuyerPoint(), true,
                                          ScreenLanding::Unowned(answer));
        } else {
            const auto answer = [*this, pieces](Currency sent, Vec3 position) { Answer(pieces, sent, position); };
            Launch<CurrencySenderPool>(pieces, parameters.currencySent, SellerPoint(), BuyerPoint(),
                                       WorldLanding::Unowned(answer));
        }
    }

    void Answer(Pieces pieces, Currency sent, Vec3 position) const
    {
        if (animation == WorldAndCharacterStack && pieces == Pieces::Several)
            Log::Warning("Spawn done: {} = {} mult={} (is {})", NameOf(sent.type), sent.amount,
                         parameters.currencyReceived.amount, parameters.receivedCurrencyIsRatio ? "True" : "False");

        // An answer bound for the top bar bursts 0.4 units below where the piece landed; any other
        // flies the route backwards, from buyer to seller.
        if (animation == CharacterAndUI || animation == CharacterStackAndUI)
            BurstAnswer(sent, position + kDropToGround);
        else
            Launch<CurrencySenderPool>(Pieces::One, AnswerTo(sent.amount), BuyerPoint(), SellerPoint(),
                                       CreditOnLanding());
    }

    void BurstAnswer(Currency sent, const FollowingUtility& point) const
    {
        PlayWorldSpawnFeedbacks(groundFeedbacks, parameters.currencyReceived.type);
        // Launched as one piece because the answer is debited from nobody; with several, each
        // departure would charge the sender again.
        Launch<CurrencySpawnerPool>(Pieces::One, AnswerTo(sent.amount), point, CreditAtTopBar());
    }
};

}  // namespace

void SendCurrency(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                  FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks)
{
    if (IsAnimated(animation))
        Transfer{animation, parameters, senderFeebacks, receiverFeedbacks}.Send(Pieces::Several);
    else
        SendCurrencyOnce(animation, parameters, senderFeebacks, receiverFeedbacks);
}

void SendCurrencyOnce(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                      FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks)
{
    const Transfer transfer{animation, parameters, senderFeebacks, receiverFeedbacks};
    transfer.Debit(parameters.currencySent.amount);
    if (IsAnimated(animation))
        transfer.Send(Pieces::One);
    else
        transfer.Credit(parameters.currencyReceived);
}

void AnimationExchange(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                       FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks,
                       FeedbackFlags spawnOnGroundFeebacks)
{
    const Transfer transfer{animation, parameters, senderFeebacks, receiverFeedbacks, spawnOnGroundFeebacks};
    if (IsAnimated(animation))
        transfer.Exchange(Pieces::Several);
    else
        AnimationExchangeOnce(animation, parameters, senderFeebacks, receiverFeedbacks, spawnOnGroundFeebacks);
}

void AnimationExchangeOnce(CurrencyAnimation animation, const CurrencyExchangeParameters& parameters,
                           FeedbackFlags senderFeebacks, FeedbackFlags receiverFeedbacks,
                           FeedbackFlags spawnOnGroundFeebacks)
{
    const Transfer transfer{animation, parameters, senderFeebacks, receiverFeedbacks, spawnOnGroundFeebacks};
    // Has to come first: it fills the count of unheld units that AnswerTo subtracts, be it in the
    // direct credit below or on a landing.
    transfer.Debit(parameters.currencySent.amount);
    if (IsAnimated(animation))
        transfer.Exchange(Pieces::One);
    else
        transfer.Credit(transfer.AnswerTo(parameters.currencySent.amount));
}

void TryAddCurrency(Currency currency, Inventory* inventory, FeedbackFlags feedbackFlags)
{
    // Either end of a transfer may have no inventory; its half is then skipped.
    if (inventory)
        inventory->AddCurrency(currency.type, currency.amount, feedbackFlags);
}

void TryRemoveCurrency(Currency currency, Inventory* inventory, FeedbackFlags feedbackFlags)
{
    if (inventory)
        inventory->RemoveCurrency(currency.type, currency.amount, feedbackFlags);
}

void PlayWorldSpawnFeedbacks(FeedbackFlags feedbackFlags, Currency::Type /*currencyType*/)
{
    // The flags are separate bits: All is 1 | 16 = 17 and passes both tests, None passes neither.
    if (HasFlag(feedbackFlags, FeedbackFlags::Haptic))
        HapticPlayer::PlayGlobalHaptic(ApplicationManager::Config().game.hapticOnCurrencyWorldSpawn);
    if (HasFlag(feedbackFlags, FeedbackFlags::Sound))
        SoundManager::Instance()->PlaySound(SoundKeys::UI::Stack4);
}

// An amount in flight is known only to its pieces and their callbacks, so the receiver's balance
// is not complete until those have run.
void SettleAllFlights() { AirTraffic::Settle(); }

}  // namespace Quillo::CurrencyTransations
