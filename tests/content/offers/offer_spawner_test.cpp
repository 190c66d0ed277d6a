/*
 * Lets the offer spawner run for stretches of game time and watches which offers turn up under
 * different records, worlds and settings. Street offers and bubbles are told apart by their base
 * classes, and the scene is sampled every tenth of a second. The last test does not wait for
 * offers: it asks the spawner for positions directly, on behalf of a probe.
 */
#include "game/activities/offers/rv_event_manager.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

// With intervals of 10, several offers can fall due in the 40 to 60 seconds that the tests watch,
// so seeing none means something.
constexpr std::string_view kShortIntervals =
    "--set ads.randomOfferTimeInterval=10 --set ads.randomClickableAdsTimeInterval=10 "
    R"(--save {"highestTilePriceEncountered":1000,"haveCompleteTutorial":true})";

class OfferSpawnerTest : public GameTest {
protected:
    /// What has come in that time: world offers and bubbles.
    std::pair<int, int> OffersIn(double seconds)
    {
        // These are the most seen at one time, not a total: two offers that follow one another
        // count as 1. Callers therefore compare with zero or ask for at least one.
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
    // Bubbles are allowed again so that the empty lists, and not the setting, account for the
    // silence.
    Config().ads.useClickableBuffAds = true;
    // Offers still standing would be counted below, so those from the first part must be gone by
    // the end of this wait.
    RunFor(3);
    EXPECT_EQ(OffersIn(40), std::pair(0, 0));
}

TEST_F(OfferSpawnerTest, NoStreetOfferComesWhileABubbleIsShown)
{
    Start(fmt::format("--unlock 0 {}", kShortIntervals));
    size_t props = 0;
    bool bubble = false;
    int propsMade = 0;
    int bubbleSteps = 0;
    for (int step = 0; step < 1500; ++step) {
        RunFor(0.1);
        const size_t propsNow = FindAllInScene<AWorldAdBehaviour>().size();
        const bool bubbleNow = !FindAllInScene<AClickAdBehaviour>().empty();
        if (propsNow > props) {
            // The bubble must be there at both the last look and this one. If it came or went
            // within the same tenth of a second as the street offer, their order cannot be told,
            // and that is let through.
            ASSERT_FALSE(bubble && bubbleNow) << "a street offer came beside a bubble at " << step / 10.0 << " s";
            ++propsMade;
        }
        bubbleSteps += bubbleNow;
        props = propsNow;
        bubble = bubbleNow;
    }
    // Both kinds must have appeared, or the loop would have passed without testing anything.
    EXPECT_GT(propsMade, 0);
    EXPECT_GT(bubbleSteps, 0);
}

TEST_F(OfferSpawnerTest, AStreetOfferFindsGroundNearThePlayerButNoneWithinItsDistanceOfAnyCharacter)
{
    /// Only its spacing is asked.
    class Probe final : public AWorldAdBehaviour {
        void OnStart() override {}
        void Init() override {}
    };
    Start("--unlock 0");
    Probe& offer = Object::Create("Probe").Add<Probe>();
    offer.spawnRadiusNeeded = 0;
    const float tileSize = Config().idleArcade.tilemapConfig.tileSize;
    const Vec3 centre = TilemapUtilities::TilePosToWorldPos(Datas().playerTilePosition());
    // Two tiles from the middle of his tile always reach the player.
    for (const auto& [distance, found] : {std::pair{0.0f, true}, std::pair{2 * tileSize, false}}) {
        // Spots lie within a third of a tile of the centre on each axis, at most 0.47 tiles away,
        // and the player within about 0.71. They are never more than some 1.2 tiles apart, so a
        // distance of two tiles rules out every spot.
        offer.minDistanceFromPlayer = distance;
        int hits = 0;
        for (int attempt = 0; attempt < 50; ++attempt) {
            const Vec3 position = Spawner().GetRandomSpawnPosition(offer);
            if (!RVEventManager::IsFound(position))
                continue;
            ++hits;
            EXPECT_LE(std::abs(position.x - centre.x), tileSize / 3);
            EXPECT_LE(std::abs(position.z - centre.z), tileSize / 3);
        }
        // Spots are random, so at distance 0 one hit in 50 tries is enough, while at two tiles a
        // single hit fails.
        EXPECT_EQ(hits > 0, found) << "distance " << distance;
    }
}

}  // namespace
}  // namespace Quillo
