/*
 * Sets a single station in a small world, puts the player on its working place and checks the
 * robber's pose, tool, hands and sounds through a run. Control goes from the fixture's StartWith
 * to StepIn and StepOut, which move the player at once instead of walking him; the station then
 * reacts as time or frames pass. Short task times make the waits in the tests fall in the middle
 * of a run, after its end and after its cooldown. Tests that need another length of run build the
 * world themselves.
 */
#include "content/worlds/world_test.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/characters/character_animation.h"
#include "game/characters/player/player_afk.h"
#include "game/characters/player/player_character.h"
#include "game/characters/skins/character_skin.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/world/tasks/task_behaviour.h"

namespace Quillo {
namespace {

using TaskState = TaskBehaviour::TaskState;

// A run of 1 s, a cooldown of 1.2 s and 3 pieces of loot. The single entry in each array serves
// the station's default size.
constexpr std::string_view kQuickRuns = "--set idleArcade.taskFullTimeArray=[1] "
                                        "--set idleArcade.taskCooldownTimeArray=[1.2] "
                                        "--set idleArcade.taskRewardAmountArray=[3]";

struct Scene {
    // Serves both as the word in the station's line and as the test's name, so it must be unique
    // and made of letters, digits or underscores.
    std::string_view kind;
    std::string_view flag;  ///< Of the robber's animator while he works.
    bool holdsTool;
};

class TaskAnimationTest : public WorldTest {
protected:
    void StartWith(std::string_view kind)
    {
        StartIn(fmt::format("    station {} Wallet at 0 4", kind), kQuickRuns);
        m_station = FindInScene<TaskBehaviour>();
        // An ASSERT leaves just this helper and not the test that called it, but it still records
        // the failure.
        ASSERT_TRUE(m_station);
        Do("events");
    }

    // Set directly on the spot where a worker stands, so no walking time enters the reckoning of
    // the waits.
    void StepIn() { Player().GetTransform().SetPosition(m_station->aiTransformTarget()->Position()); }

    void StepOut()
    {
        // Well away from the station at (0, 4). The two frames that follow let it notice that he
        // has gone.
        Player().GetTransform().SetPosition({0, 0, -3.5f});
        Frames(2);
    }

    static PlayerCharacter& Player() { return *GameManager::Player(); }
    bool HasFlag(std::string_view flag) const { return Player().GetAnimator().GetBool(flag); }
    // Asks about the station's own kind of tool, so another tool in his hand would not count.
    bool HoldsTool() const { return Player().m_characterAnimation->IsToolActive(m_station->toolType()); }

    Handle<TaskBehaviour> m_station;
};

/// Each kind poses its robber, and puts the tool in his hand, only while he works; a finished run sounds its end to
/// the player, and the station bops when it is ready again.
class EveryScene : public TaskAnimationTest, public testing::WithParamInterface<Scene> {};

TEST_P(EveryScene, PosesTheRobberWhileHeWorksAndBopsWhenReadyAgain)
{
    const Scene& scene = GetParam();
    StartWith(scene.kind);
    StepIn();
    // Half of the 1 s run, so the pose and the tool are checked while he works.
    RunFor(0.5);
    ASSERT_EQ(m_station->TaskStatus(), TaskState::Doing);
    EXPECT_TRUE(HasFlag(scene.flag));
    EXPECT_EQ(HoldsTool(), scene.holdsTool);

    // 1.5 s in all: the run is over, and its cooldown of 1.2 s has not yet passed.
    RunFor(1);
    ASSERT_EQ(m_station->TaskStatus(), TaskState::Done);
    EXPECT_FALSE(HasFlag(scene.flag));
    EXPECT_FALSE(HoldsTool());
    Do("expect events /sounds contains \"FinishTask\"");
    // The bop belongs to the end of the cooldown, so it must not sound together with the finish.
    Do("expect last /sounds lacks \"Bop\"");

    RunFor(1.5);
    // By 3 s the cooldown has ended. The player is still on the spot, so the station may be ready
    // or already at work again, and the check is just that it has left Done.
    EXPECT_NE(m_station->TaskStatus(), TaskState::Done);
    Do("expect events /sounds contains \"Bop\"");
}

INSTANTIATE_TEST_SUITE_P(TaskAnimation, EveryScene,
                         testing::Values(Scene{"Safe", "Code", false}, Scene{"Atm", "Crowbar", true},
                                         Scene{"CarDoor", "Crowbar", true}, Scene{"Truck", "Crowbar", true},
                                         Scene{"HoldUp", "Shootup", true}, Scene{"Punch", "Punch", false},
                                         Scene{"Crowd", "ShootDown", true}, Scene{"HotDog", "Shootup", true},
                                         Scene{"Hotel", "Steal", false}, Scene{"Vending", "Shake", false},
                                         Scene{"Collar", "Strungle", false}, Scene{"Steal", "Steal", false},
                                         Scene{"CarWheels", "Unscrew", true}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(TaskAnimationTest, ALongRobberyIsNoIdling)
{
    // The 30 s must outlast the idle limit plus the 2 s below, or the run would end before the
    // check.
    StartIn("    station Atm Wallet at 0 4", "--set idleArcade.taskFullTimeArray=[30]");
    m_station = FindInScene<TaskBehaviour>();
    ASSERT_TRUE(m_station);
    StepIn();
    RunFor(ApplicationManager::Config().game.timeBeforeAfkInSeconds + 2);
    ASSERT_EQ(m_station->TaskStatus(), TaskState::Doing);
    // The player stands still for longer than the idle limit, so it is the work that must keep him
    // from counting as away.
    EXPECT_FALSE(Player().m_characterAFK->IsAFK());
    EXPECT_FALSE(HasFlag("AFK"));
    EXPECT_TRUE(HasFlag("Crowbar"));
}

TEST_F(TaskAnimationTest, ACancelNeverBopsAndLeavingAHoldUpSilencesItsAlarm)
{
    StartWith("HoldUp");
    StepIn();
    RunFor(0.5);
    Do("expect events /sounds contains \"Alarm\"");
    const AudioClip* alarm = &AudioClip::Named("alarm");
    const auto ringing = [alarm] {
        // A clip is recognised by its address, not its name. Inactive objects are searched too, so
        // that an alarm is not missed because its source is switched off.
        return std::ranges::any_of(
            FindAllInScene<AudioSource>(Search::IncludeInactive),
            [alarm](const AudioSource* source) { return source->m_clip == alarm && source->IsPlaying(); });
    };
    EXPECT_TRUE(ringing());

    StepOut();
    // Ready and not Done: leaving at 0.5 s of a 1 s run cancels it.
    EXPECT_EQ(m_station->TaskStatus(), TaskState::Ready);
    EXPECT_FALSE(ringing());
    EXPECT_FALSE(HasFlag("Shootup"));
    // Longer than the 1.2 s cooldown, so a bop wrongly started by the cancel would have been heard
    // by now.
    RunFor(1.5);
    Do("expect events /sounds lacks \"Bop\"");
}

TEST_F(TaskAnimationTest, LeavingAHoldUpSparesASoundThatHasSinceTakenTheAlarmsSource)
{
    StartWith("HoldUp");
    StepIn();
    RunFor(0.5);
    const AudioClip* alarm = &AudioClip::Named("alarm");
    const std::vector<AudioSource*> sources = FindAllInScene<AudioSource>(Search::IncludeInactive);
    const auto found = std::ranges::find_if(
        sources, [alarm](const AudioSource* source) { return source->m_clip == alarm && source->IsPlaying(); });
    ASSERT_NE(found, sources.end());
    // The alarm has rung out, and its pooled source plays another sound.
    AudioSource& source = **found;
    // Reuses the very source that the station started its alarm on, as a pool would.
    source.Stop();
    source.m_clip = &AudioClip::Named("bop");
    source.Play();

    StepOut();
    // The station must see that the source now plays another clip; stopping whatever the source
    // holds would silence the wrong sound.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(TaskAnimationTest, AShakenVictimLetsGoOfTheRobbersHandsAtTheEnd)
{
    StartWith("Collar");
    StepIn();
    RunFor(0.5);
    // Held by reference, so the later checks see the hands' new targets and not a copy from the
    // start of the run.
    const CharacterSkin& skin = *Player().characterSkin;
    const Vehicle& bike = *Player().GetVehicle();
    EXPECT_TRUE(skin.hasIK);
    ASSERT_TRUE(skin.leftHandtarget && skin.rightHandTarget);
    // Getting off the motorbike for the task leaves his hands on the victim, not on its grips.
    EXPECT_NE(skin.leftHandtarget.Get(), bike.m_leftHandIK.Get());
    EXPECT_NE(skin.rightHandTarget.Get(), bike.m_rightHandIK.Get());
    // Kept for comparing addresses and not followed later, so it does not matter whether the
    // victim still exists by then.
    const Transform* victimsLeft = skin.leftHandtarget.Get();
    const Transform* victimsRight = skin.rightHandTarget.Get();

    // Takes the time to 1.5 s, past the end of the 1 s run, when the hands must have left the
    // victim.
    RunFor(1);
    ASSERT_EQ(m_station->TaskStatus(), TaskState::Done);
    EXPECT_NE(skin.leftHandtarget.Get(), victimsLeft);
    EXPECT_NE(skin.rightHandTarget.Get(), victimsRight);
    // Back on the motorbike his hands take its grips; on foot they are free.
    const bool riding = Player().IsRiding();
    EXPECT_EQ(skin.hasIK, riding);
    // The expected target depends on the state found, so the test holds whether or not he has
    // mounted again by this moment.
    EXPECT_EQ(skin.leftHandtarget.Get(), riding ? bike.m_leftHandIK.Get() : nullptr);
    EXPECT_EQ(skin.rightHandTarget.Get(), riding ? bike.m_rightHandIK.Get() : nullptr);
}

}  // namespace
}  // namespace Quillo
