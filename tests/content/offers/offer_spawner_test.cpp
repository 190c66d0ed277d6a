#include "game/activities/offers/rv_event_manager.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

constexpr std::string_view kShortIntervals =
    "--set ads.randomOfferTimeInterval=10 --set ads.randomClickableAdsTimeInterval=10 "
    R"(--save {"highestTilePriceEncountered":1000,"haveCompleteTutorial":true})";

class OfferSpawnerTest : public GameTest {
protected:
    /// What has come in that time: world offers and bubbles.
    std::pair<int, int> OffersIn(double seconds)
    {
        int props = 0;
        int bubbles = 0;
        for (int step = 0; step < int(seconds * 10); ++step) {
            RunFor(0.1);
            props = std::max(props, int(FindAllInScene<AWorldAdBehaviour>().size()));
            bubbles = std::max(bubbles, int(FindAllInScene<AClickAdBehaviour>().size()));
        }
        return {props, bubbles};
    }

    static RVEventManager& Spawner() { return *FindInScene<RVEventManager>(); }
};

TEST_F(OfferSpawnerTest, ANewPlayerInTheFirstWorldMeetsNoOfferBeforeEightTilesAreOpen)
{
    Start(kShortIntervals);
    EXPECT_EQ(OffersIn(60), std::pair(0, 0));
}

TEST_F(OfferSpawnerTest, InALaterWorldTheTileCountDoesNotMatter)
{
    Start(fmt::format(R"({} --set ads.useClickableBuffAds=false --save {{"currentWorldIndex":1}})", kShortIntervals));
    EXPECT_GE(OffersIn(40).first, 1);
}

TEST_F(OfferSpawnerTest, WithoutBubblesOnlyStreetOffersComeAndWithEmptyListsNothingDoes)
{
    Start(fmt::format("--unlock 0 --set ads.useClickableBuffAds=false {}", kShortIntervals));
    const auto [props, bubbles] = OffersIn(40);
    EXPECT_GE(props, 1);
    EXPECT_EQ(bubbles, 0);

    Spawner().m_adsBehaviours.clear();
    Spawner().m_clickableAdBehaviours.clear();
    Config().ads.useClickableBuffAds = true;
    RunFor(3);
    EXPECT_EQ(OffersIn(40), std::pair(0, 0));
}

}  // namespace
}  // namespace Quillo
