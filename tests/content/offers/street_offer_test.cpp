/*
 * Follows world props that make an offer, from being put down to being taken away. PutDown
 * instantiates a money prop under the level and keeps a handle in m_offer, which turns false when
 * the prop is destroyed, so tests read the prop's end from it. The popup is seen and answered
 * through the Do commands, as a player would, and the payment is read from the soft currency. A
 * prop is met by moving it onto the player, not the other way round. The last test checks the sum
 * behind the amounts on its own.
 */
#include "content/offers/offers.h"
#include "content/worlds/world_test.h"
#include "game/activities/offers/offer_ad_behaviour.h"
#include "game/activities/offers/offer_ad_event.h"
#include "game/characters/player/player_character.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/ui/main_scene/ad_popup.h"
#include "game/world/level.h"

#include <cmath>
#include <limits>

namespace Quillo {
namespace {

using Scene::MainScene::UI::AdPopup;

/// A money prop put down on the spawn tile, away from the player or round him.
class StreetOfferTest : public WorldTest {
protected:
    void SetUp() override
    {
        StartIn("", R"(--save {"haveCompleteTutorial":true})");
        // Half of this is the 500 that the tests below expect as payment.
        Datas().highestTilePriceEncountered.Set(1000);
    }

    static Vec3 PlayerPlace() { return GameManager::Player()->GetTransform().Position(); }

    // The reference returned is good only while the prop lives. After any step that may take the
    // prop away, ask m_offer instead.
    OfferAdBehaviour& PutDown(Vec3 position)
    {
        auto& offer = static_cast<OfferAdBehaviour&>(
            Content::MoneyProp().Instantiate(&GameManager::Instance()->GetLevel()->GetTransform(), position));
        m_offer = offer;
        Frames(2);
        return offer;
    }

    OfferAdBehaviour& PutDownAway() { return PutDown(PlayerPlace() + Vec3(3, 0, 3)); }
    /// And waits for the popup to show.
    OfferAdBehaviour& PutDownOnPlayer()
    {
        OfferAdBehaviour& offer = PutDown(PlayerPlace());
        RunFor(0.5);
        return offer;
    }

    /// Whether the offer popup shows a claim, free or by video.
    bool PopupShows()
    {
        const Drive::Json screen = Do("screen");
        // A free claim and a video claim have different buttons, and either one means that the
        // offer is open.
        for (const Drive::Json& button : screen["buttons"]) {
            if (button["name"] == "AdFreeBtn" || button["name"] == "AdClaimBtn")
                return true;
        }
        return false;
    }

    // Reads through m_offer, so the prop must still exist when this is called.
    int PilesShown() const
    {
        return int(
            std::ranges::count_if(m_offer->m_cashPiles, [](const Handle<Object>& pile) { return pile->IsActive(); }));
    }

    Handle<OfferAdBehaviour> m_offer;
};

TEST_F(StreetOfferTest, AnUntouchedPropGoesAfterThirtySecondsButOneEnteredInTimeStays)
{
    for (const bool entered : {false, true}) {
        OfferAdBehaviour& offer = PutDown(PlayerPlace() + Vec3(3, 0, 0));
        RunFor(29);
        ASSERT_TRUE(m_offer);
        if (entered)
            offer.GetTransform().SetPosition(PlayerPlace());
        // Together with the 29 seconds before, this makes 32, past the limit of thirty. The prop
        // that was moved onto the player in time must outlast it.
        RunFor(3);
        EXPECT_EQ(bool(m_offer), entered);
        if (entered) {
            RunFor(0.5);
            EXPECT_TRUE(PopupShows());
            RunFor(30);
            EXPECT_TRUE(m_offer) << "it waits for the answer";
            Do("tap AdFreeBtn");
            RunFor(2);
            EXPECT_FALSE(m_offer);
        }
    }
}

TEST_F(StreetOfferTest, AMinigameTakesAnUntouchedPropAwayAtOnce)
{
    PutDownAway();
    AMinigameBehaviour::isInMinigame = true;
    RunFor(0.6);
    // The flag is static and would stay set for later tests, so it is lowered before the check.
    AMinigameBehaviour::isInMinigame = false;
    EXPECT_FALSE(m_offer);
}

TEST_F(StreetOfferTest, TheAmountIsFixedWhenThePropIsSetUp)
{
    OfferAdBehaviour& offer = PutDownAway();
    // A share worked out only now would be 4000. The event keeps the 500 taken from 1000 at
    // set-up.
    Datas().highestTilePriceEncountered.Set(8000);
    EXPECT_EQ(offer.AdEvent()->GetAdCurrencyValue().amount, 500u);
}

TEST_F(StreetOfferTest, AClaimHidesThePilesOneByOneAndThePropShrinksASecondAfterThePopupCloses)
{
    PutDownOnPlayer();
    ASSERT_TRUE(PopupShows());
    const int piles = PilesShown();
    ASSERT_GE(piles, 2);
    Do("tap AdFreeBtn");
    // The first pile is gone once the tap returns, and another goes 0.2 seconds later. With five
    // piles that reads 4, then 3, and a further second clears the rest while the prop still
    // stands.
    EXPECT_EQ(PilesShown(), piles - 1);
    RunFor(0.2);
    EXPECT_EQ(PilesShown(), piles - 2);
    RunFor(0.2 * piles);
    EXPECT_EQ(PilesShown(), 0);
    EXPECT_TRUE(m_offer);
    RunFor(1.2);
    EXPECT_FALSE(m_offer);
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 500u);
}

TEST_F(StreetOfferTest, AVideoDeclineShrinksThePropWithItsPilesAndPaysNothing)
{
    // With its free claim marked as used, the offer asks for a video and can be declined.
    Datas().freeRVSaves.Add("RV_OfferAdEvent");
    PutDownOnPlayer();
    RunFor(4);
    const int piles = PilesShown();
    Do("tap AdNoThanksBtn");
    RunFor(0.6);
    // The piles stay in place here, unlike after a claim, because they shrink together with the
    // prop.
    EXPECT_EQ(PilesShown(), piles);
    RunFor(1.5);
    EXPECT_FALSE(m_offer);
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 0u);
}

TEST_F(StreetOfferTest, APropDestroyedWhileItsPopupIsOpenLeavesNoHandlerBehind)
{
    // Other listeners may already be there, so the test compares with this count and not with
    // zero.
    const size_t listening = AdPopup::onAdPopupClosed.Count();
    OfferAdBehaviour& offer = PutDownOnPlayer();
    // Shared ownership keeps the event alive after its prop is gone, so its handlers can still be
    // counted.
    const std::shared_ptr<IAdEvent> kept = offer.AdEvent();
    ASSERT_TRUE(PopupShows());
    EXPECT_EQ(AdPopup::onAdPopupClosed.Count(), listening + 1);
    offer.GetObject().Destroy();
    Frames(1);
    EXPECT_EQ(AdPopup::onAdPopupClosed.Count(), listening);
    EXPECT_EQ(static_cast<OfferAdEvent&>(*kept).onRewardedBehaviour.Count(), 0u);
    // The cash, with nowhere to fly from, is credited at once.
    Do("tap AdFreeBtn");
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), 500u);
}

TEST_F(StreetOfferTest, ABribePropOffersItsBribeAtEveryVisitAndStays)
{
    AWorldAdBehaviour& bribe =
        Content::BribeProp().Instantiate(&GameManager::Instance()->GetLevel()->GetTransform(), PlayerPlace());
    const Handle<AWorldAdBehaviour> kept = bribe;
    // The first visit is claimed free and the second by video. Moving the prop five units off and
    // back makes the next visit.
    for (const std::string_view claim : {"AdFreeBtn", "AdClaimBtn"}) {
        RunFor(0.5);
        EXPECT_TRUE(Do("screen")["texts"].dump().find("Busted!") != std::string::npos);
        Do(fmt::format("tap {}", claim));
        RunFor(4);
        bribe.GetTransform().SetPosition(PlayerPlace() + Vec3(5, 0, 0));
        RunFor(0.5);
        bribe.GetTransform().SetPosition(PlayerPlace());
    }
    RunFor(60);
    EXPECT_TRUE(kept);
}

TEST_F(StreetOfferTest, AShareOfTheHighestTilePriceStaysWithinTheRangeOfAnAmount)
{
    // Converting a float that is NaN, negative or too large to an unsigned integer is undefined in
    // C++, so the share has to be bounded before the cast. NaN and negative products give 0, and
    // products past the top give the largest amount. In the ordinary range the fraction is
    // dropped: 999 x 0.5 is 499.5 and gives 499.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
    const struct {
        uint64_t highest;
        float multiplier;
        uint64_t share;
    } cases[] = {
        {1000, 0.5f, 500},
        {999, 0.5f, 499},
        {0, 2, 0},
        {1000, -1, 0},
        {1000, kNaN, 0},
        {kMost, 2, kMost},
        {1000, kInfinity, kMost},
        {kMost, 0.5f, uint64_t(float(kMost) * 0.5f)},
    };
    for (const auto& each : cases) {
        Datas().highestTilePriceEncountered.Set(each.highest);
        EXPECT_EQ(HighestTilePriceShare(each.multiplier), each.share) << each.highest << " x " << each.multiplier;
    }
}

}  // namespace
}  // namespace Quillo
