/*
 * Starts a saved game with the player beside his motorbike on an open square, then steers him by
 * scripted stick and walk commands and compares positions, animator values, sounds and saved data
 * before and after. Riding ties much of it together: a test sets his preference for the bike, and
 * a task, a catch or switching him off puts him on foot. The fixture records the ride changes that
 * PlayerCharacter::onRide announces, so a test can check their order too.
 */
#include "content/worlds/world_test.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/physics/collider.h"
#include "game/characters/character_animation.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick.h"
#include "game/characters/player/player_afk.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/skins/character_skin.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/app/game_manager.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/sound/audio_listener_manager.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

/// A returning player, who has the motorbike already and stands beside it, on an open square of nine tiles where
/// nothing stands in his way.
class PlayerTest : public WorldTest {
protected:
    void SetUp() override
    {
        std::string tiles;
        for (int x = -1; x <= 1; ++x) {
            // The centre is left out because the spawn tile is there already, which leaves eight
            // tiles to unlock around it.
            for (int y = -1; y <= 1; ++y)
                tiles += (x || y) ? fmt::format("tile {} {}\n unlock free\n", x, y) : "";
        }
        StartIn(tiles, R"(--save {"haveCompleteTutorial":true,"currentBuffs":[{"duration":0,"totalDuration":0,)"
                       R"("remaingDuration":0,"buffType":0,"unlockUnlimited":true}]})");
        m_player = GameManager::Player();
        // Added after StartIn, so m_rides holds just the changes announced from then on.
        PlayerCharacter::onRide.Add(this, [this](bool riding) { m_rides.push_back(riding); });
    }

    PlayerCharacter& Player() const { return *m_player; }
    Vehicle& Bike() const { return *m_player->GetVehicle(); }

    Handle<PlayerCharacter> m_player;
    std::vector<bool> m_rides;
};

TEST_F(PlayerTest, OnFootTheStickSetsHisPaceAndOnTheBikeOnlyHisWay)
{
    PlayerCharacterMovement& movement = Player().Movement();
    // The wait lets him come to rest, so that each run starts from a standstill. The runs go down
    // and up in turn, which keeps him on the square.
    const auto pace = [&](std::string_view stick) {
        const Vec3 from = Player().GetTransform().Position();
        Do(fmt::format("stick {} 1", stick));
        Do("wait 1");
        return Distance(from, Player().GetTransform().Position());
    };
    const float full = pace("0 -1");
    EXPECT_NEAR(pace("0 0.5"), full / 2, 0.3f);

    Player().SetRidePrefered(true);
    Frames(1);
    const float riding = pace("0 -1");
    EXPECT_GT(riding, full * 1.5f);
    EXPECT_NEAR(pace("0 0.5"), riding, 0.3f);

    // Let go, he keeps 70 percent of his speed at each step, facing the same way.
    Do("stick 1 0 0.5");
    const float speed = movement.MoveSpeed();
    const Quat facing = Player().GetTransform().Rotation();
    Frames(1);
    EXPECT_NEAR(movement.MoveSpeed(), speed * 0.7f, 0.01f);
    EXPECT_LT(Distance(Player().GetTransform().Forward(), facing * kForward), 1e-3f);
}

TEST_F(PlayerTest, ACatchStopsHimAndShowsHimCloseUpUntilHeIsLetGo)
{
    // A cop who never comes to life: the player only needs to know who holds him.
    Object& cop = Object::Build("Cop", nullptr, [](Object& root) {
        // Switched off before the component is added; the other way round, Character would be
        // added to an active object and could start to run.
        root.SetActive(false);
        root.Add<Character>();
    });
    int caught = 0;
    PlayerCharacter::onPlayerCaughtByCop.Add(this, [&] { ++caught; });
    Player().SetRidePrefered(true);
    Frames(1);
    Do("events");

    Player().SetCurrentCop(&cop.Get<Character>());
    // No frame is asked for before these checks, so getting off the bike, the event and the camera
    // change have to happen inside SetCurrentCop itself.
    EXPECT_FALSE(Player().IsRiding());
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(CameraManager::CurrentCamera(), CameraManager::CameraType::Ad);
    Do(R"(expect events /sounds contains "Busted")");
    Do(R"(expect last /haptics contains "MediumImpact")");
    const Vec3 held = Player().GetTransform().Position();
    Do("stick 1 0 0.5");
    EXPECT_LT(Distance(held, Player().GetTransform().Position()), 0.01f) << "the stick does nothing";
    EXPECT_FALSE(Player().IsRiding());

    // A teleport lets him go before it moves him.
    Player().Movement().Teleport(Int2(0, 0), false);
    // The preference for the bike outlives the catch, so two frames after the release are enough
    // for him to mount again.
    Frames(2);
    EXPECT_EQ(Player().CopCatchingCharacter(), nullptr);
    EXPECT_TRUE(Player().IsRiding()) << "free, he gets back on";
    Player().SetCurrentCop(nullptr);
    Do("stick 1 0 0.5");
    EXPECT_GT(Distance(held, Player().GetTransform().Position()), 1);
    EXPECT_EQ(caught, 1);

    // A cop who is gone while he holds him still lets him go.
    Player().SetCurrentCop(&cop.Get<Character>());
    cop.Destroy();
    Frames(3);
    EXPECT_FALSE(Player().IsRiding()) << "he is held until he is let go";
    Player().SetCurrentCop(nullptr);
    Frames(1);  // The bribe offer that the catch opened closes as soon as he is free.
    const Vec3 freed = Player().GetTransform().Position();
    Do("stick -1 0 0.5");
    EXPECT_GT(Distance(freed, Player().GetTransform().Position()), 1);
}

TEST_F(PlayerTest, TheWayHeWalksIsCountedInWholeUnitsEveryThreeSecondsAlsoAfterHeWasPutAway)
{
    // Held by reference, so each call of walked reads the current count, not a copy from the
    // start.
    const std::vector<uint64_t>& stats = Datas().GetSavedDatas().achievementStats.achievementStat;
    const auto walked = [&] { return stats.at(AchievementStats::kDistanceWalked); };
    const uint64_t before = walked();
    // Put away for a while, as a minigame does; the count starts again when he comes back.
    Player().GetObject().SetActive(false);
    Frames(1);
    Player().GetObject().SetActive(true);

    const Vec3 from = Player().GetTransform().Position();
    Do("stick 1 0 0.6");
    RunFor(1);
    const float way = Distance(from, Player().GetTransform().Position());
    ASSERT_GT(way, 1);
    EXPECT_EQ(walked(), before) << "not before three seconds";
    // 0.6 and 1 second make 1.6, short of the first count; 1.5 more make 3.1, just past it. A way
    // of 4.7 units then adds 4.
    RunFor(1.5);
    EXPECT_EQ(walked() - before, uint64_t(way)) << "the part of a unit is dropped";
}

TEST_F(PlayerTest, ATaskPutsHimOffTheBikeAndHeGetsBackOnAfterwards)
{
    Player().SetRidePrefered(true);
    Frames(1);
    ASSERT_TRUE(Player().IsRiding());
    // The index is made a float before it is halved, so index 1 gives 0.5 where whole numbers
    // would give 0.
    EXPECT_EQ(Player().GetAnimator().GetFloat("BikeType"), float(Bike().vehicleAnimationIndex) / 2);
    EXPECT_TRUE(Player().GetAnimator().GetBool("RideBike"));

    Player().SetIsInTask(true);
    EXPECT_FALSE(Player().IsRiding());
    // He still prefers the bike during the task, so these frames would show him mounting again if
    // the task did not hold him off.
    Frames(5);
    EXPECT_FALSE(Player().IsRiding());
    Player().SetIsInTask(false);
    Frames(1);
    EXPECT_TRUE(Player().IsRiding());
    EXPECT_EQ(m_rides, (std::vector{true, false, true}));
}

TEST_F(PlayerTest, AForcedRideShowsTheBikeAgainstTheRulesAndEndsForGood)
{
    Player().IsForceRiding = true;
    Player().isInBuilding = true;
    Frames(2);
    EXPECT_TRUE(Player().IsRiding());
    EXPECT_TRUE(Bike().IsDisplayed());

    // A catch or a teleport has put him off already; ending the forced ride must still end it.
    Player().ForceRide(false);
    // The flag is raised by hand while he is already on foot. The next call must clear it although
    // there is no ride to stop, and the one after that must cope with nothing left to end.
    Player().IsForceRiding = true;
    Player().ForceRide(false);
    Player().ForceRide(false);
    EXPECT_FALSE(Player().IsForceRiding);
    Frames(2);
    EXPECT_FALSE(Player().IsRiding());
    EXPECT_TRUE(m_rides.empty()) << "a forced ride tells nobody";
}

TEST_F(PlayerTest, TheBikeSteersLeansRevsAndShrinksAway)
{
    Player().SetRidePrefered(true);
    Frames(30);
    Bike().SetRotation(1.5f);
    // The sign does not matter, just the size: 1.5 leaves no trail and -20 does.
    EXPECT_FALSE(Bike().CanEmitTrail()) << "under 2 degrees it goes straight";
    Bike().SetRotation(-20);
    EXPECT_TRUE(Bike().CanEmitTrail());

    // A sharp turn to the left: he and the bike lean into it for as long as it lasts, and straighten after.
    const Transform& rider = Player().characterSkin->GetTransform();
    const auto lean = [&] { return rider.LocalEuler().z; };
    Do("stick 1 0 1");
    EXPECT_NEAR(lean(), 0, 1);
    Do("stick 0 1 0.15");
    EXPECT_GT(lean(), 5);
    EXPECT_LT(lean(), 25);
    Frames(60);
    // An angle read back may lie just under 360 for a lean just past upright, so 359.6 is taken as
    // 0.4.
    EXPECT_NEAR(std::min(lean(), 360 - lean()), 0, 1);

    const AudioSource& motor = *Bike().m_motorAudioSource;
    EXPECT_TRUE(motor.IsPlaying());
    Bike().ManageMotorSound(20);
    EXPECT_FLOAT_EQ(motor.Pitch(), Bike().m_minMaxMotorPitch.y);
    Bike().ManageMotorSound(0);
    EXPECT_FLOAT_EQ(motor.Pitch(), Bike().m_minMaxMotorPitch.x);

    // Put away with the player, it takes no time to shrink.
    Player().GetObject().SetActive(false);
    EXPECT_FALSE(Player().IsRiding());
    // Read with no frame in between: the scale has to be 0 as soon as the player is switched off,
    // not at the end of a tween.
    EXPECT_EQ(Bike().m_vehicleTransform->LocalScale(), Vec3(0));
    EXPECT_FALSE(motor.IsPlaying());
    Player().GetObject().SetActive(true);
}

TEST_F(PlayerTest, TheSkinKeepsItsAccessoriesAndItsTools)
{
    SavedDatas& saved = Datas().GetSavedDatas();
    CharacterSkin& skin = *Player().characterSkin;
    ASSERT_FALSE(skin.accessorySlots.empty());
    const SkinAccessorySlot& slot = skin.accessorySlots.front();
    ASSERT_GE(slot.skinAccessories.size(), 2u);
    const std::string& id = slot.accessorySlotIdentifier;
    EXPECT_FALSE(saved.unlockedSkinAccessories.At(id).skins.empty()) << "the defaults are recorded as unlocked";
    ASSERT_TRUE(saved.currentSkinAccessories.Find(id));

    const SkinAccessory& other = slot.skinAccessories.back();
    const size_t unlocked = saved.unlockedSkinAccessories.At(id).skins.size();
    skin.ChangeAccessory(id, other.accessoryIdentifier);
    skin.ChangeAccessory(id, other.accessoryIdentifier);
    // The list of unlocked accessories gains an entry for each call and keeps duplicates, so
    // choosing the same one twice takes it from, say, 3 to 5.
    EXPECT_EQ(saved.unlockedSkinAccessories.At(id).skins.size(), unlocked + 2);
    EXPECT_TRUE(other.gameObject->IsActiveSelf());
    EXPECT_FALSE(slot.skinAccessories.front().gameObject->IsActiveSelf());

    // A choice that the slot no longer offers shows nothing there; a new skin replaces the old one.
    saved.currentSkinAccessories[id] = "Gone";
    // After this, skin, slot and other belong to the replaced skin, so the loop below goes through
    // the player to reach the new one.
    Player().LoadDefaultSkin();
    Player().LoadDefaultSkin();
    Frames(1);
    EXPECT_EQ(Player().GetObject().FindAllInChildren<CharacterSkin>().size(), 1u);
    for (const SkinAccessory& accessory : Player().characterSkin->accessorySlots.front().skinAccessories)
        EXPECT_FALSE(accessory.gameObject->IsActiveSelf());

    CharacterAnimation& animation = *Player().m_characterAnimation;
    animation.ShowTool(ToolType::Crowbar);
    animation.ShowTool(ToolType::Fist);
    EXPECT_TRUE(animation.IsToolActive(ToolType::Fist));
    EXPECT_FALSE(animation.IsToolActive(ToolType::Crowbar));
    // A tool he lacks is reported as an error, and the script has to expect it beforehand. Asking
    // to show such a tool leaves the one already in hand active.
    Do("expect-error has no tool");
    EXPECT_FALSE(animation.IsToolActive(ToolType(7)));
    animation.ShowTool(ToolType(7));
    EXPECT_TRUE(animation.IsToolActive(ToolType::Fist));
}

TEST_F(PlayerTest, ARandomLookSkipsEmptySlotsAndChangesTheOneThatHasAChoice)
{
    CharacterSkin& skin = *Player().characterSkin;
    const auto accessory = [&](const char* name) {
        return SkinAccessory{.accessoryIdentifier = name, .gameObject = skin.GetObject().AddChild(name)};
    };
    // Two of a kind are no choice.
    skin.accessorySlots = {
        {.accessorySlotIdentifier = "Bag"},
        {.accessorySlotIdentifier = "Belt", .skinAccessories = {accessory("Cord"), accessory("Cord")}}};
    // With no materials left, RandomizeAccessoriesMaterial has nothing to pick from and must still
    // return.
    skin.m_materials.clear();
    skin.ChangeAccessory("Belt", "Cord");
    skin.ChangeRandomAccessory();
    skin.RandomizeAllAccessories(false);
    skin.RandomizeAccessoriesMaterial();
    EXPECT_EQ(Datas().GetSavedDatas().currentSkinAccessories.At("Belt"), "Cord");

    // Now one accessory differs from the worn Cord, so the random pick can end in Chain alone and
    // the test gives the same result each run.
    skin.accessorySlots.back().skinAccessories.push_back(accessory("Chain"));
    skin.ChangeRandomAccessory();
    EXPECT_EQ(Datas().GetSavedDatas().currentSkinAccessories.At("Belt"), "Chain");
    EXPECT_TRUE(skin.accessorySlots.back().skinAccessories.back().gameObject->IsActiveSelf());
}

TEST_F(PlayerTest, HisBlowsAreHeardAndFelt)
{
    Do("events");
    // The animator flag is the one thing set here; the sound and the haptic pulse must follow from
    // it within the second that runs.
    Player().GetAnimator().SetBool("Punch", true);
    RunFor(1);
    Do(R"(expect events /sounds contains "Punch")");
    Do(R"(expect last /haptics contains "LightImpact")");
}

TEST_F(PlayerTest, TheGameIsHeardFromHimOrFromAMinigamesOwnPointWhileItLasts)
{
    const Transform& ears = FindInScene<AudioListener>()->GetTransform();
    const Transform& follow = *Player().Movement().cameraFollowTransform;
    Object& stage = Object::Create("Stage");
    stage.SetPosition({30, 0, 30});
    AudioListenerManager::SetAudioListener(&stage);
    Frames(1);
    EXPECT_TRUE(IsNear(ears.Position(), stage.Position()));

    // When the minigame goes, so does its point.
    stage.Destroy();
    // The test does not reset the listener itself: once the stage is gone the ears must return to
    // cameraFollowTransform and move with it.
    Frames(2);
    EXPECT_TRUE(IsNear(ears.Position(), follow.Position()));
    Do("stick 1 0 0.5");
    EXPECT_TRUE(IsNear(ears.Position(), follow.Position()));
}

TEST_F(PlayerTest, HeGrowsBoredStandingStillAndAStepWakesHimUp)
{
    const PlayerAFK& idle = *Player().m_characterAFK;
    Do("stick 1 0 0.2");
    // The short step restarts the idle time. 9.5 seconds later he is still awake, and 0.8 more,
    // 10.3 in total, bring him past the limit.
    RunFor(9.5);
    EXPECT_FALSE(idle.IsAFK());
    RunFor(0.8);
    EXPECT_TRUE(idle.IsAFK());
    EXPECT_TRUE(Player().GetAnimator().GetBool("AFK"));
    Do("stick 1 0 0.2");
    EXPECT_FALSE(idle.IsAFK());
    EXPECT_FALSE(Player().GetAnimator().GetBool("AFK"));
}

TEST_F(PlayerTest, TheSettingsChooseHisJoystickAndHideItButAHiddenOneStillSteers)
{
    using InputControllers::InputManager;
    const InputManager& input = *InputManager::Instance();
    Datas().joystickIsDynamic.Set(true);
    Frames(1);
    Datas().isJoystickVisible.Set(false);
    Joystick& dynamic = *InputManager::ActiveJoystick();
    EXPECT_EQ(&dynamic, input.m_dynamicJoystick.Get());
    // Hiding switches off the images and leaves the object active, so the joystick can still
    // steer.
    EXPECT_TRUE(dynamic.GetObject().IsActiveSelf());
    EXPECT_FALSE(input.m_fixedJoystick->GetObject().IsActiveSelf());
    const std::vector images = dynamic.background->GetObject().FindAllInChildren<Image>(Search::IncludeInactive);
    // none_of holds for an empty list, so without this the next check could pass with no image
    // found.
    ASSERT_FALSE(images.empty());
    EXPECT_TRUE(std::ranges::none_of(images, &Image::IsEnabled));

    const Vec3 from = Player().GetTransform().Position();
    Do("stick 1 0 0.5");
    EXPECT_GT(Distance(from, Player().GetTransform().Position()), 1);

    Datas().joystickIsDynamic.Set(false);
    EXPECT_EQ(InputManager::ActiveJoystick(), input.m_fixedJoystick.Get());
    EXPECT_FALSE(dynamic.GetObject().IsActiveSelf());
}

TEST_F(PlayerTest, AVolumeTellsWhenThePlayerComesAndGoes)
{
    int enters = 0;
    int exits = 0;
    Object& zone = Object::Build("Zone", nullptr, [&](Object& root) {
        root.SetPosition({3, 0, 0});
        // A trigger reports the player without blocking him. With the zone at x 3 and a width of
        // 1, it spans 2.5 to 3.5, so the walk to 3 ends inside and the one to 7 ends well outside.
        root.Add<BoxCollider>(Vec3(1, 2, 4), kUp).m_isTrigger = true;
        auto& trigger = root.Add<PlayerTrigger>();
        trigger.onTriggerEnter.Add(this, [&] { ++enters; });
        trigger.onTriggerExit.Add(this, [&] { ++exits; });
    });
    const PlayerTrigger& trigger = zone.Get<PlayerTrigger>();
    Do("walk 3 0");
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(trigger.IsTriggered());
    EXPECT_EQ(trigger.GetPlayerCharacter(), &Player());
    Do("walk 7 0");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(trigger.IsTriggered());
}

}  // namespace
}  // namespace Quillo
