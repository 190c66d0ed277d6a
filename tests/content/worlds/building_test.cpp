/*
 * Loads a small world of two tiles beside the spawn and walks the player in and out of a room to
 * check the door, the lifted cover, the sounds and the record of who is inside. SetUp reads the
 * cover's height and the door's place while both are at rest, and the helpers measure against
 * those. Door and cover move over time, so the tests let the game run before they look.
 */
#include "content/worlds/world_test.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_character.h"
#include "game/world/buildings/building_behaviour.h"
#include "game/world/buildings/hq_behaviour.h"

namespace Quillo {
namespace {

constexpr Vec3 kBuilding{9, 0, 2};  ///< On the tile east of the spawn.
// At (9, 0, -1.5), outside the room's floor volumes: walking here from kBuilding counts as
// leaving.
constexpr Vec3 kStreet = kBuilding + Vec3(0, 0, -3.5f);

/// A room with a double sliding door on the tile east of the spawn, which the player walks into and out of, and the
/// headquarters on the tile west of it.
class BuildingTest : public WorldTest {
protected:
    void SetUp() override
    {
        // Offset 0 2 on tile 1 0 is the world point (9, 0, 2), which kBuilding repeats; move one
        // and the other must follow. The headquarters likewise stands at (-9, 0, 2).
        StartIn("tile 1 0\n unlock free\n building double slide 0 at 0 2\n"
                "tile -1 0\n unlock free\n hq \"Locked!\" at 0 2\n",
                R"(--save {"haveCompleteTutorial":true})");
        m_building = FindInScene<BuildingBehaviour>();
        ASSERT_TRUE(m_building);
        // Must be read before the first walk inside, as a cover already rising would give a false
        // zero for CoverRise.
        m_cover = m_building->m_buildingCover;
        m_coverY = m_cover->Position().y;
        m_closedDoor = m_building->m_doorTransform->LocalPosition();
        WalkTo(kStreet);
        Do("events");
    }

    void WalkTo(Vec3 point) { Do(fmt::format("walk {} {}", point.x, point.z)); }
    PlayerCharacter& Player() const { return *GameManager::Player(); }
    float CoverRise() const { return m_cover->Position().y - m_coverY; }
    bool DoorIsOpen() const
    {
        // The door slides, so m_doorOpenAngle is compared as a local position in spite of its
        // name.
        return Distance(m_building->m_doorTransform->LocalPosition(), m_building->m_doorOpenAngle) < 0.01f;
    }
    bool DoorIsClosed() const { return Distance(m_building->m_doorTransform->LocalPosition(), m_closedDoor) < 0.01f; }

    Handle<BuildingBehaviour> m_building;
    Handle<Transform> m_cover;
    float m_coverY = 0;
    Vec3 m_closedDoor;
};

TEST_F(BuildingTest, ThePlayerOpensTheDoorAndLiftsTheCoverAndLeavingLowersItWithTheDoorShutAfter)
{
    WalkTo(kBuilding);
    // From one floor volume into the other, which overlaps it: still inside.
    WalkTo(kBuilding + Vec3(0.6f, 0, 0));
    RunFor(1.5);
    EXPECT_TRUE(m_building->ContainsPlayer());
    EXPECT_TRUE(Player().isInBuilding);
    EXPECT_TRUE(DoorIsOpen());
    EXPECT_NEAR(CoverRise(), m_building->m_extraHeight, 0.01f);
    Do(R"(expect events /sounds contains "OpenBuilding")");
    // Changing floor volumes must not count as a leaving followed by a new entry.
    Do(R"(expect last /sounds lacks "CloseBuilding")");

    WalkTo(kStreet);
    EXPECT_FALSE(Player().isInBuilding);
    Do(R"(expect events /sounds contains "CloseBuilding")");
    RunFor(0.1);
    EXPECT_FALSE(DoorIsClosed()) << "the door waits a quarter of the cover's fall";
    RunFor(1.2);
    EXPECT_TRUE(DoorIsClosed());
    EXPECT_NEAR(CoverRise(), 0, 0.01f);
}

TEST_F(BuildingTest, WhoeverDoesNotOpenDoorsWalksThroughUnnoticed)
{
    Player().openDoorInBuildings = false;
    WalkTo(kBuilding);
    RunFor(1.5);
    EXPECT_FALSE(m_building->ContainsCharacters());
    EXPECT_FALSE(Player().isInBuilding);
    EXPECT_TRUE(DoorIsClosed());
    // Compared exactly, without a tolerance, because the cover should never have started to move.
    EXPECT_EQ(CoverRise(), 0);
    Do(R"(expect events /sounds lacks "OpenBuilding")");
}

TEST_F(BuildingTest, APlayerPutAwayInsideHasLeft)
{
    WalkTo(kBuilding);
    RunFor(0.5);
    ASSERT_TRUE(m_building->ContainsPlayer());
    // He vanishes without walking out, so the building has to drop him by itself, within two
    // frames.
    Player().GetObject().SetActive(false);
    Frames(2);
    EXPECT_FALSE(m_building->ContainsCharacters());
    EXPECT_FALSE(Player().isInBuilding);
    RunFor(1.5);
    EXPECT_TRUE(DoorIsClosed());
    EXPECT_NEAR(CoverRise(), 0, 0.01f);

    // Back where he was, he comes in again.
    Player().GetObject().SetActive(true);
    RunFor(0.5);
    EXPECT_TRUE(m_building->ContainsPlayer());
}

TEST_F(BuildingTest, ABuildingThatIsDestroyedLetsGoOfThoseInside)
{
    WalkTo(kBuilding);
    RunFor(0.5);
    ASSERT_TRUE(Player().isInBuilding);
    m_building->GetObject().Destroy();
    Frames(2);
    EXPECT_FALSE(Player().isInBuilding);
    // The walk and the second after it run the game on with the building gone while he crosses its
    // place.
    WalkTo(kStreet);
    RunFor(1);
}

TEST_F(BuildingTest, TheHeadquartersTellsThatItIsLocked)
{
    ASSERT_TRUE(FindInScene<HQBehaviour>());
    Do(R"(expect screen /texts lacks "Locked!")");
    // Stops 2.2 short of the headquarters' own point, which is near enough for its text to show.
    WalkTo(Vec3(-9, 0, -0.2f));
    Do(R"(expect screen /texts contains "Locked!")");
}

}  // namespace
}  // namespace Quillo
