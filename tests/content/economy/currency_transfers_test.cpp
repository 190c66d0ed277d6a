/*
 * Moves currency between inventories and checks the balances at chosen moments, as a sender is
 * charged when a piece leaves and a receiver is paid when it lands. Market starts four transfers
 * in one animation kind. Tests then let time pass, settle the flights, change the world or remove
 * the pools, and compare its accounts with kAllDone. The later tests call CurrencySenderPool
 * directly to check how amounts split and how pieces fly, look and are reused.
 */
#include "content/economy/economy_test.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/world/currency/currency_model.h"
#include "game/world/currency/currency_transations.h"

#include <set>

namespace Quillo {
namespace {

using namespace CurrencyTransations;
using enum CurrencyAnimation;
using Type = Currency::Type;

// Ten pieces can't share 25 evenly: five carry 3 and five carry 2. The balances written as plain
// numbers further down rest on this.
constexpr uint64_t kLoot = 25;
constexpr uint64_t kUnitPrice = 4;

/// One of each transfer, from a seller of loot to a buyer, in one animation kind.
struct Market {
    // The inventories belong to the test's scene; a Market only points to them and can be copied
    // freely.
    Inventory* seller;
    Inventory* sellersBank;  ///< Where what is sent one way lands.
    Inventory* buyer;        ///< Where the price of an exchange lands.

    // Starts two sends to the bank and two exchanges with the buyer, each of 25. The seller is
    // therefore given 4 * 25 = 100 and must end at exactly 0.
    void Open(CurrencyAnimation kind) const
    {
        seller->SetCurrency(Type::Wallet, 4 * kLoot, FeedbackFlags::None);
        const CurrencyExchangeParameters sending{.currencySent = {Type::Wallet, kLoot},
                                                 .currencyReceived = {Type::Wallet, kLoot},
                                                 .originTarget = seller->GetTransform(),
                                                 .stackOriginTarget = seller->GetTransform(),
                                                 .destinationTarget = sellersBank->GetTransform(),
                                                 .stackDestinationTarget = sellersBank->GetTransform(),
                                                 .receiverInventory = sellersBank,
                                                 .senderInventory = seller};
        // The plain call sends the loot in pieces spread over time, and the Once call sends it as
        // a single piece. Both have to deliver the same total.
        SendCurrency(kind, sending, FeedbackFlags::None, FeedbackFlags::None);
        SendCurrencyOnce(kind, sending, FeedbackFlags::None, FeedbackFlags::None);

        // Only the receiving side changes in this copy; the seller and the amount sent stay as
        // they were.
        CurrencyExchangeParameters selling = sending;
        selling.currencyReceived = {Type::Soft, kUnitPrice};
        selling.destinationTarget = selling.stackDestinationTarget = buyer->GetTransform();
        selling.receiverInventory = buyer;
        // With this flag the received amount is a price for each unit, so 25 sold at 4 bring 100.
        // Without it the amount is the whole payment, as in the trade of 12 for 60 below.
        selling.receivedCurrencyIsRatio = true;
        AnimationExchange(kind, selling, FeedbackFlags::None, FeedbackFlags::None, FeedbackFlags::None);
        AnimationExchangeOnce(kind, selling, FeedbackFlags::None, FeedbackFlags::None, FeedbackFlags::None);
    }

    /// What has left the seller, what has arrived at the bank and what the buyer has been paid.
    std::array<uint64_t, 3> Accounts() const
    {
        // Nothing here pays the seller, so his balance can't rise above the opening 100 and the
        // unsigned subtraction can't wrap.
        return {4 * kLoot - seller->GetCurrency(Type::Wallet), sellersBank->GetCurrency(Type::Wallet),
                buyer->GetCurrency(Type::Soft)};
    }
};

// That is 100 gone from the seller, 50 at the bank and 200 paid by two sales of 25 at 4 each.
constexpr std::array<uint64_t, 3> kAllDone{4 * kLoot, 2 * kLoot, 2 * kLoot* kUnitPrice};

class Transfers : public EconomyTest {
protected:
    Market OpenMarket(CurrencyAnimation kind)
    {
        const Market market{&AddInventory(), &AddInventory({2, 0, 0}), &AddInventory({-2, 0, 0})};
        market.Open(kind);
        return market;
    }

    /// The kinds, and one that the configuration may hold by mistake.
    static constexpr std::array kKinds{None,           WorldAndUI,          WorldAndCharacter,   WorldAndCharacterStack,
                                       CharacterAndUI, CharacterStackAndUI, CurrencyAnimation(9)};
};

TEST_F(Transfers, PiecesArePaidForAsTheyLeaveAndPaidOutAsTheyLand)
{
    Inventory& seller = AddInventory();
    Inventory& bank = AddInventory({3, 0, 0});
    seller.SetCurrency(Type::Wallet, 100, FeedbackFlags::None);
    SendCurrency(WorldAndCharacter,
                 {.currencySent = {Type::Wallet, kLoot},
                  .currencyReceived = {Type::Wallet, kLoot},
                  .originTarget = seller.GetTransform(),
                  .destinationTarget = bank.GetTransform(),
                  .receiverInventory = bank,
                  .senderInventory = seller},
                 FeedbackFlags::None, FeedbackFlags::None);

    // The first piece, worth 3, leaves within the call itself, before any frame has run.
    EXPECT_EQ(seller.GetCurrency(Type::Wallet), 97u);
    RunFor(0.45);
    // Five pieces of 3 have left by now, one about every tenth of a second. None has landed, as a
    // flight lasts half a second.
    EXPECT_EQ(seller.GetCurrency(Type::Wallet), 100 - 5 * 3u);
    EXPECT_EQ(bank.GetCurrency(Type::Wallet), 0u);
    RunFor(0.1);
    // At 0.55 seconds only the first piece has arrived.
    EXPECT_EQ(bank.GetCurrency(Type::Wallet), 3u);
    RunFor(1);
    EXPECT_EQ(seller.GetCurrency(Type::Wallet), 75u);
    EXPECT_EQ(bank.GetCurrency(Type::Wallet), kLoot);
}

TEST_F(Transfers, EachKindPaysOutWhenItsLastLegLands)
{
    // The seconds in the world, and the legs that an icon flies between the world and its counter.
    const std::tuple<bool, CurrencyAnimation, double, int> cases[] = {
        {false, WorldAndCharacter, 0.5, 0}, {false, WorldAndCharacterStack, 0.5, 0}, {false, WorldAndUI, 2.25, 1},
        {true, WorldAndCharacter, 1, 0},    {true, CharacterStackAndUI, 2.75, 1},    {true, WorldAndUI, 2.25, 2},
    };
    // The icon's flying time is read from its prefab, so the table needs only the number of legs.
    // If a leg took 1 second, an exchange by WorldAndUI would pay after 2.25 + 2 * 1 = 4.25
    // seconds.
    const float iconLeg = CurrencyUISpawnerPool::Instance()->m_poolPrefab.Prototype().m_animationTime;
    for (const auto& [isExchange, kind, worldSeconds, iconLegs] : cases) {
        const double seconds = worldSeconds + iconLegs * iconLeg;
        // New inventories for each case keep the buyer at 0 until this trade pays, which the
        // counting loop depends on.
        Inventory& seller = AddInventory();
        Inventory& buyer = AddInventory({3, 0, 0});
        seller.SetCurrency(Type::Wallet, 12, FeedbackFlags::None);
        const CurrencyExchangeParameters trade{.currencySent = {Type::Wallet, 12},
                                               .currencyReceived = {Type::Soft, 60},
                                               .originTarget = seller.GetTransform(),
                                               .stackOriginTarget = seller.GetTransform(),
                                               .destinationTarget = buyer.GetTransform(),
                                               .stackDestinationTarget = buyer.GetTransform(),
                                               .receiverInventory = buyer,
                                               .senderInventory = seller};
        if (isExchange)
            AnimationExchangeOnce(kind, trade, FeedbackFlags::None, FeedbackFlags::None, FeedbackFlags::None);
        else
            SendCurrencyOnce(kind, trade, FeedbackFlags::None, FeedbackFlags::None);
        EXPECT_EQ(seller.GetCurrency(Type::Wallet), 0u);

        // The count stops at 600 frames, ten seconds at 60 a second, so a payment that never comes
        // fails the test and does not hang it.
        int frames = 0;
        for (; buyer.GetCurrency(Type::Soft) == 0 && frames < 600; ++frames)
            Frames(1);
        EXPECT_NEAR(frames / 60.0, seconds, 0.1) << int(kind) << (isExchange ? " exchanged" : " sent");
        EXPECT_EQ(buyer.GetCurrency(Type::Soft), 60u);
    }
}

TEST_F(Transfers, NothingIsLostOrMadeUnderAnyKind)
{
    // All seven markets run at the same time and draw on the same pools, so a mix-up between
    // transfers would also show in the accounts.
    std::vector<Market> markets;
    for (const CurrencyAnimation kind : kKinds)
        markets.push_back(OpenMarket(kind));
    RunFor(7);
    for (size_t i = 0; i < markets.size(); ++i)
        EXPECT_EQ(markets[i].Accounts(), kAllDone) << "kind " << int(kKinds[i]);
}

TEST_F(Transfers, SettlingLandsEverythingInTheAirExactlyOnce)
{
    // At moment 0 just one piece of each split transfer has left. Settling must therefore also
    // complete the pieces that have yet to set off, and not only those in the air.
    for (const double moment : {0.0, 0.3, 1.1, 2.6, 3.9}) {
        std::vector<Market> markets;
        for (const CurrencyAnimation kind : kKinds)
            markets.push_back(OpenMarket(kind));
        RunFor(moment);
        SettleAllFlights();
        for (size_t i = 0; i < markets.size(); ++i)
            EXPECT_EQ(markets[i].Accounts(), kAllDone) << "kind " << int(kKinds[i]) << " at " << moment;
        // A piece that was settled but kept flying would pay a second time during this wait.
        RunFor(4.5);
        for (size_t i = 0; i < markets.size(); ++i)
            EXPECT_EQ(markets[i].Accounts(), kAllDone) << "kind " << int(kKinds[i]) << " later, from " << moment;
    }
}

TEST_F(Transfers, AWorldChangeOrGoingAwayLandsWhatIsInTheAir)
{
    const Market changing = OpenMarket(CharacterStackAndUI);
    RunFor(0.5);
    GameManager::Instance()->GoToWorld(0, false);
    RunFor(1.5);
    EXPECT_EQ(changing.Accounts(), kAllDone);

    const Market leaving = OpenMarket(WorldAndUI);
    RunFor(0.3);
    // The accounts are compared with no time run in between, so everything has to land within the
    // command itself.
    Do("away 60");
    EXPECT_EQ(leaving.Accounts(), kAllDone);
    // Both markets are checked once more, in case a late piece pays again.
    RunFor(4);
    EXPECT_EQ(changing.Accounts(), kAllDone);
    EXPECT_EQ(leaving.Accounts(), kAllDone);
}

TEST_F(Transfers, ThePlayerPaysNoMoreThanHeHasWhileOthersTakeFromHimToo)
{
    Inventory& player = *GameManager::Player()->m_characterInventory;
    Inventory& bank = AddInventory();
    player.SetCurrency(Type::Wallet, 12, FeedbackFlags::None);
    SendCurrency(WorldAndCharacter,
                 {.currencySent = {Type::Wallet, 12},
                  .currencyReceived = {Type::Wallet, 12},
                  .receiverInventory = bank,
                  .senderInventory = player},
                 FeedbackFlags::None, FeedbackFlags::None);
    // The 12 split into 2, 2 and eight of 1. The first piece has already left, so this takes the
    // remaining 10 and later pieces find the wallet empty. The balance must stay at 0 and not wrap
    // around, and the bank still gets its 12.
    player.RemoveCurrency(Type::Wallet, 10, FeedbackFlags::None);
    RunFor(1.5);
    EXPECT_EQ(player.GetCurrency(Type::Wallet), 0u);
    EXPECT_EQ(bank.GetCurrency(Type::Wallet), 12u);
}

TEST_F(Transfers, WithoutPiecesToShowEachLandsAsItLeaves)
{
    Config().idleArcade.useDiegeticSign = false;
    // No time passes before the check. With a first piece of 3 and a whole 25 for each pair of
    // calls, the seller is down 56, the bank holds 28 and the buyer 28 * 4 = 112.
    const Market market = OpenMarket(WorldAndCharacterStack);
    // The first of ten pieces, and the whole of each single one.
    EXPECT_EQ(market.Accounts(), (std::array<uint64_t, 3>{3 + kLoot + 3 + kLoot, 3 + kLoot, (3 + kLoot) * kUnitPrice}));
    // The other nine pieces of each split transfer still leave one after another, so they need
    // this second.
    RunFor(1);
    EXPECT_EQ(market.Accounts(), kAllDone);

    RemovePools();
    // With the pools gone even the split transfers finish inside Open, as the accounts are
    // complete before any frame.
    EXPECT_EQ(OpenMarket(WorldAndCharacter).Accounts(), kAllDone);
}

TEST_F(Transfers, AnAmountSplitsIntoTenPiecesAtMostTheLargerFirst)
{
    // The remainder goes one each to the first pieces: 25 is 2 each with 5 over, giving five of 3
    // and then five of 2. Amounts below ten make that many ones, and 0 makes no piece at all.
    const std::pair<uint64_t, std::vector<uint64_t>> cases[] = {
        {0, {}},
        {7, std::vector<uint64_t>(7, 1)},
        {11, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {25, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}},
        {109, {11, 11, 11, 11, 11, 11, 11, 11, 11, 10}},
    };
    for (const auto& [amount, expected] : cases) {
        std::vector<uint64_t> pieces;
        uint64_t landed = 0;
        // The first callback runs when a piece lands, the second when one leaves.
        CurrencySenderPool::SpawnCurrency(Type::Soft, amount, Vec3{}, Vec3{1, 0, 0},
                                          {this, [&](Currency piece, Vec3) { landed += piece.amount; }},
                                          {this, [&](uint64_t piece) { pieces.push_back(piece); }});
        // The last of ten pieces leaves at about 0.9 seconds and lands half a second later. The
        // wait must cover that, because the callbacks write to variables of this loop round.
        RunFor(1.6);
        EXPECT_EQ(pieces, expected) << amount;
        EXPECT_EQ(landed, amount);
    }

    // A pool authored to split into no pieces at all sends one.
    CurrencySenderPool::Instance()->m_maxSpawnAtOnce = 0;
    uint64_t landed = 0;
    CurrencySenderPool::SpawnCurrency(Type::Soft, 5, Vec3{}, Vec3{1, 0, 0},
                                      {this, [&](Currency piece, Vec3) { landed += piece.amount; }});
    RunFor(0.6);
    EXPECT_EQ(landed, 5u);
}

TEST_F(Transfers, APieceArcsAndLandsWhereItsTargetIsAtTheEnd)
{
    Object& target = Object::Create("Target");
    std::optional<Vec3> landing;
    // The target is passed as an object and not as a position, so the piece can follow it.
    CurrencySenderPool::Spawn(Type::Soft, 1, Vec3{}, target, {this, [&](Currency, Vec3 at) { landing = at; }});
    RunFor(0.3);
    // On its way it arcs high above the line between the two.
    ASSERT_EQ(CurrencySenderPool::Instance()->ActiveElements().size(), 1u);
    EXPECT_GT(CurrencySenderPool::Instance()->ActiveElements().front()->GetTransform().Position().y, 0.5f);
    // Moved in mid-flight, the target makes a piece that remembered its first position land in the
    // wrong place.
    target.SetPosition({4, 0, 2});
    RunFor(0.3);
    ASSERT_TRUE(landing);
    EXPECT_LT(Distance(*landing, {4, 0, 2}), 1e-3f);
}

TEST_F(Transfers, APieceShowsWhatItCarries)
{
    // Three currencies against twenty pieces: from the seventh round on, each piece carries another than before.
    constexpr std::array kTypes{Type::Wallet, Type::Soft, Type::Tire};
    // Six rounds use 18 of the twenty pieces. If they are reused in turn, the seventh takes the
    // last two and then the very first, which carried Type::Wallet and must now show Type::Tire.
    for (int round = 0; round < 9; ++round) {
        for (const Type type : kTypes)
            CurrencySenderPool::Spawn(type, 1, Vec3{}, Vec3{1, 0, 0}, {});
        const auto& flying = CurrencySenderPool::Instance()->ActiveElements();
        ASSERT_EQ(flying.size(), kTypes.size());
        for (size_t i = 0; i < kTypes.size(); ++i) {
            const auto& asset = ApplicationManager::Assets().currencyAssetDictionary.At(kTypes[i]);
            const MeshRenderer& piece = *flying[i]->m_renderer;
            // A currency with a stack model is compared by mesh. The others are drawn from a
            // sprite, so their texture and the part of it they cover are compared instead.
            if (asset.animationUseStackModel && asset.stackPrefab) {
                EXPECT_EQ(piece.m_mesh, asset.stackPrefab.Prototype().meshRenderer->m_mesh) << round << " " << i;
                continue;
            }
            // The rectangle starts inside out, so the first vertex sets both corners.
            Rect uv{Vec2(kInfinity), Vec2(-kInfinity)};
            for (const Vertex& vertex : piece.m_mesh->Data().vertices) {
                uv.min = glm::min(uv.min, vertex.uv);
                uv.max = glm::max(uv.max, vertex.uv);
            }
            EXPECT_EQ(piece.m_material.texture, asset.sprite.texture);
            EXPECT_LT(Distance(uv.min, asset.sprite.uv.min) + Distance(uv.max, asset.sprite.uv.max), 1e-4f)
                << round << " " << i;
        }
        // This lands all three pieces before the next round, which counts on finding just its own
        // in the air.
        RunFor(0.6);
    }
}

TEST_F(Transfers, APieceThatEmptiesThePoolsOnLandingIsNotReturnedTwice)
{
    // Raises the event that empties the pools while the landing of a piece is still being handled,
    // with a second piece in the air.
    const auto emptyPools = [](Currency, Vec3) { GameManager::hideAllPooledElements.Raise(); };
    CurrencySenderPool::Spawn(Type::Soft, 1, Vec3{}, Vec3{1, 0, 0}, {this, emptyPools});
    CurrencySenderPool::Spawn(Type::Soft, 1, Vec3{}, Vec3{1, 0, 0}, {});
    RunFor(0.6);
    // Thirty spawns exceed the twenty pooled pieces, so each pooled one is handed out. A piece
    // returned twice would be handed out twice, and the set of distinct pieces would hold fewer
    // than 30.
    for (int i = 0; i < 30; ++i)
        CurrencySenderPool::Spawn(Type::Soft, 1, Vec3{}, Vec3{1, 0, 0}, {});
    const auto& flying = CurrencySenderPool::Instance()->ActiveElements();
    EXPECT_EQ(std::set(flying.begin(), flying.end(), [](auto& a, auto& b) { return a.Get() < b.Get(); }).size(), 30u);
}

}  // namespace
}  // namespace Quillo
