/*
 * Checks the store's vehicles first as bare models and then as content that a running game unlocks
 * and rides. The first test builds every design named in the catalogue without starting a game.
 * The other two call Start() before they touch Datas() or the scene, because both work on the
 * state of a running game. Items are addressed by their index in their content array, so the order
 * of that array decides what the given items mean.
 */
#include "content/characters/vehicle_models.h"
#include "engine/base/data.h"
#include "game/characters/player/player_character.h"
#include "game/characters/vehicles/vehicle.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using enum UnlockableContentType;

using VehicleSkinsTest = GameTest;

/// The items that a new game's record enters as owned, beside the first of each table.
const std::map<UnlockableContentType, std::vector<int>> kGivenItems{
    {CHARACTER_SKIN, {2, 23, 26, 31, 32, 33}},
    {VEHICLE_SKIN, {2, 4, 5, 6}},
};

TEST(VehicleSkins, EveryVehicleInTheStoreStandsOnItsWheelsAndHasAnOutlineOfItsOwn)
{
    const Dictionary<std::string, Content::VehicleMaker> models = Content::VehicleModels();
    std::vector<Vec3> outlines;
    for (const Data& entry : Data::Load("data/catalogue/vehicles.json").Items()) {
        const auto model = entry["model"].As<std::string>();
        SCOPED_TRACE(model);
        const Content::VehicleMaker make = models.ValueOr(model);
        // Stops the test at a catalogue name that has no maker, before the null pointer would be
        // called.
        ASSERT_NE(make, nullptr);
        Content::VehicleDesign design = make();

        EXPECT_GE(design.wheels.size(), 2);
        EXPECT_TRUE(std::ranges::any_of(design.wheels, &Content::VehicleDesign::Wheel::steers));
        // A wheel touches the ground at y = 0 when its centre is as high as its radius: a radius
        // of 0.35 needs a centre at 0.35.
        for (const Content::VehicleDesign::Wheel& wheel : design.wheels)
            EXPECT_NEAR(wheel.center.y, design.wheelRadius, 0.01f) << "a wheel floats or sinks";
        EXPECT_NEAR(design.wheel.Whole().Extent().max.y, design.wheelRadius, 0.02f) << "the tyre is not that size";

        Content::Model whole = Content::WholeVehicle(design);
        EXPECT_LT(whole.TriangleCount(), 9000);
        const Bounds bounds = whole.Whole().Extent();
        EXPECT_NEAR(bounds.min.y, 0, 0.02f);
        EXPECT_NEAR(bounds.Center().x, 0, 0.05f) << "lopsided";
        // Two vehicles clash only if all three sides differ by less than 0.05. Sizes of (0.8, 1.2,
        // 2.0) and (0.8, 1.2, 2.1) pass, since one side differs by 0.1.
        for (const Vec3& other : outlines)
            EXPECT_FALSE(glm::all(glm::lessThan(glm::abs(bounds.Size() - other), Vec3(0.05f))))
                << "as big as another vehicle";
        outlines.push_back(bounds.Size());
    }
    // Without a minimum, an empty catalogue would pass, as the loop would check nothing.
    EXPECT_GE(outlines.size(), 7);
}

TEST_F(VehicleSkinsTest, ANewGameOwnsTheFirstAndTheGivenItemsAndOnePurchaseBuysACashItem)
{
    Start();
    for (const UnlockableContentType type : ValuesOf<UnlockableContentType>()) {
        SCOPED_TRACE(NameOf(type));
        const std::span items = Datas().GetUnlockableContentArray(type);
        ASSERT_FALSE(items.empty());
        EXPECT_TRUE(Datas().IsContentUnlocked(type, 0));
        for (const int given : kGivenItems.contains(type) ? kGivenItems.at(type) : std::vector<int>{}) {
            // An index past the end must stop the test here, as the next lines read the item
            // without a check.
            ASSERT_LT(given, int(items.size()));
            EXPECT_TRUE(items[size_t(given)].claimType == ClaimType::Granted ||
                        items[size_t(given)].claimType == ClaimType::Starter)
                << items[size_t(given)].displayName;
            EXPECT_TRUE(Datas().IsContentUnlocked(type, given)) << items[size_t(given)].displayName;
        }
        for (const UnlockableContent& item : items) {
            // Items already owned are passed over, so that each purchase below really turns a
            // locked item into an owned one.
            if (item.claimType != ClaimType::Shop || Datas().IsContentUnlocked(item))
                continue;
            Datas().UnlockContent(item);
            EXPECT_TRUE(Datas().IsContentUnlocked(item)) << item.displayName;
        }
    }
}

TEST_F(VehicleSkinsTest, ThePlayerRidesEveryVehicleWithHisHandsOnItsGrips)
{
    Start();
    auto& player = *FindInScene<PlayerCharacter>();
    const std::span vehicles = Datas().GetUnlockableContentArray(VEHICLE_SKIN);
    for (int index = 0; index < int(vehicles.size()); ++index) {
        SCOPED_TRACE(vehicles[size_t(index)].displayName);
        // The choice comes before the load, and the round ends with the player off the vehicle, so
        // each index starts from the same state.
        Datas().SetCurrentUnlockableContent(VEHICLE_SKIN, index);
        player.LoadDefaultVehicle();
        player.ForceRide(true);
        RunFor(0.5);
        ASSERT_TRUE(player.IsRiding());
        const Vehicle& vehicle = *player.GetVehicle();
        for (const auto& [hand, grip] :
             {std::pair("RightHand", vehicle.m_rightHandIK), {"LeftHand", vehicle.m_leftHandIK}})
            EXPECT_LT(Distance(player.GetObject().FindDescendant(hand)->Position(), grip->Position()), 0.03f) << hand;
        player.ForceRide(false);
    }
}

}  // namespace
}  // namespace Quillo
