/*
 * Feeds keys, walking and game time to the staged capture scenes and reads back their step or
 * stop, camera priorities, animator flags and visible objects. The bank robbery and the thief run
 * on the bare runtime, while the tour needs a started game with a player who can walk on to its
 * mark. The waits within a run add up, so changing one RunFor moves every later check on that
 * run's timeline.
 */
#include "content/dev/dev_scene.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/input.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/environment.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/presentation/capture/capture_sequences.h"
#include "game/presentation/capture/zone_tour.h"
#include "support/game_test.h"
#include "support/runtime_test.h"

namespace Quillo::Content {
namespace {

class CaptureScenesTest : public RuntimeTest {
protected:
    void PressKey(Key key)
    {
        // The key is fed first and one frame is then run, so that the scene has reacted by the
        // time the caller checks it.
        Input::FeedKey(key);
        Frames(1);
    }
};

TEST_F(CaptureScenesTest, TheBankRobberyWaitsForAKeyThenGoesThroughItsCamerasToTheSurrenderAndEnds)
{
    DevScene::Open("capture-bank");
    RunFor(2);
    BankRobCpiSequence& sequence = *FindInScene<BankRobCpiSequence>();
    EXPECT_EQ(sequence.CurrentStep(), std::nullopt) << "nothing before a key";

    PressKey(Key('A'));
    EXPECT_EQ(sequence.CurrentStep(), 0u);
    // The camera of the current step stands at priority 15 and goes back to 0 when the step is
    // left, which is how the tests tell a clean handover.
    EXPECT_EQ(sequence.m_steps[0].vCam->Priority(), 15);
    EXPECT_TRUE(sequence.m_playerAnimator->GetBool("Crowbar"));
    RunFor(5.6);
    EXPECT_EQ(sequence.CurrentStep(), 1u);
    EXPECT_EQ(sequence.m_steps[0].vCam->Priority(), 0);
    EXPECT_FALSE(sequence.m_playerAnimator->GetBool("Crowbar"));
    RunFor(1);
    EXPECT_TRUE(sequence.m_playerAnimator->GetBool("Fight"));
    // This makes 5.6 + 1 + 1.5 = 8.1 seconds since the key, by when step 2 has begun; step 3
    // follows before 9.6.
    RunFor(1.5);
    EXPECT_EQ(sequence.CurrentStep(), 2u);
    RunFor(1.5);
    for (const BankRobCpiSequence::AimLine& aim : sequence.m_aimLines) {
        EXPECT_NEAR(aim.lineRenderer->m_width, 0.05f, 1e-4f);
        EXPECT_EQ(aim.lineRenderer->m_points.size(), 2u);
    }
    EXPECT_EQ(sequence.CurrentStep(), 3u);

    // The surrender is the last step, and it stays on show.
    RunFor(3);
    EXPECT_EQ(sequence.CurrentStep(), 3u);
}

TEST_F(CaptureScenesTest, ABankRobberyWithNoCameraStepsEndsAtOnce)
{
    // A sequence spawned by itself has no steps, unlike the one in the authored scene. The key
    // must not leave it at step 0, which does not exist.
    auto& sequence = Spawn<BankRobCpiSequence>();
    Frames(1);
    PressKey(Key::Back);
    RunFor(8);
    EXPECT_EQ(sequence.CurrentStep(), std::nullopt);
}

TEST_F(CaptureScenesTest, ABankRobberyEndsAtTheStepPastItsLastCamera)
{
    DevScene::Open("capture-bank");
    RunFor(1);
    BankRobCpiSequence& sequence = *FindInScene<BankRobCpiSequence>();
    // Cut before the key is pressed, this leaves steps 0 and 1. The change to step 2, between 6.5
    // and 7.8 seconds after the key, then finds nothing and ends the sequence.
    sequence.m_steps.resize(2);
    PressKey(Key('A'));
    RunFor(6.5);
    EXPECT_EQ(sequence.CurrentStep(), 1u);
    RunFor(1.3);
    EXPECT_EQ(sequence.CurrentStep(), std::nullopt);
    EXPECT_EQ(sequence.m_steps[1].vCam->Priority(), 0);
    // More time shows that an ended sequence does not start again by itself.
    RunFor(3);
    EXPECT_EQ(sequence.CurrentStep(), std::nullopt);
}

TEST_F(CaptureScenesTest, ABankRobberyEndsAtAStepWhoseCameraIsGoneAndOutlivesItsPlayer)
{
    DevScene::Open("capture-bank");
    RunFor(1);
    BankRobCpiSequence& sequence = *FindInScene<BankRobCpiSequence>();
    // The step stays in the list and only its camera is destroyed, so the sequence has to notice
    // this on arriving at step 2. It ends there, with the camera of step 1 lowered as in a normal
    // handover.
    sequence.m_steps[2].vCam->GetObject().Destroy();
    PressKey(Key('A'));
    RunFor(7.6);
    EXPECT_EQ(sequence.CurrentStep(), std::nullopt);
    EXPECT_EQ(sequence.m_steps[1].vCam->Priority(), 0);

    DevScene::Open("capture-bank");
    RunFor(1);
    BankRobCpiSequence& next = *FindInScene<BankRobCpiSequence>();
    PressKey(Key('A'));
    RunFor(1);
    // The player goes one second into step 0. Nine seconds after the key an undisturbed run would
    // be past step 1, but this one must still report step 0.
    next.m_playerAnimator->GetObject().Destroy();
    RunFor(8);
    EXPECT_EQ(next.CurrentStep(), 0u) << "it stops where its player went";
}

TEST_F(CaptureScenesTest, TheThiefSceneHidesTheBillsOneByOneAndEachSpacePunches)
{
    DevScene::Open("capture-thief");
    Frames(1);
    ThiefCaptureSequence& sequence = *FindInScene<ThiefCaptureSequence>();
    RunFor(1.4);
    EXPECT_FALSE(sequence.m_thiefAnimator->IsEnabled());
    EXPECT_TRUE(sequence.m_billList.front()->IsActive());
    // The first bill goes between 1.4 and 1.6 seconds. The last is still there at that point,
    // which shows that they don't all vanish together.
    RunFor(0.2);
    EXPECT_FALSE(sequence.m_billList.front()->IsActive());
    EXPECT_TRUE(sequence.m_billList.back()->IsActive());
    // Each bill takes 0.2 seconds, so the wait grows with the list: ten bills need 2 more seconds.
    // The thief's animator stays off until the last one has gone.
    RunFor(0.2 * double(sequence.m_billList.size()));
    EXPECT_FALSE(sequence.m_billList.back()->IsActive());
    EXPECT_TRUE(sequence.m_thiefAnimator->IsEnabled());

    EXPECT_FALSE(sequence.m_punchAnimator->GetBool("Punch"));
    PressKey(Key::Space);
    EXPECT_TRUE(sequence.m_punchAnimator->GetBool("Punch"));
    EXPECT_FALSE(sequence.m_punchPS->IsActive());
}

/// The tour waits in the city for the player to step on to its mark.
class ZoneTourTest : public GameTest {
protected:
    void SetUp() override { Start("--scene capture-tour"); }

    // These helpers search the scene at each call, so they still find the right object after a
    // Restart.
    static CPIZoneManager& Tour() { return *FindInScene<CPIZoneManager>(); }
    static SantaSledgeBehavior& Sledge() { return *FindInScene<SantaSledgeBehavior>(); }
    static Vec3 PlayerAt() { return GameManager::Player()->GetTransform().Position(); }

    void StepOnTheMark()
    {
        // The mark is read from the scene, so the tests hold wherever it is placed. The short run
        // afterwards gives the tour time to notice the player.
        const Vec3 mark = Tour().GetTransform().Position();
        Do(fmt::format("walk {} {}", mark.x, mark.z));
        RunFor(0.1);
    }
};

TEST_F(ZoneTourTest, TheMarkStartsTheStopsInTurnAndTheLastComesAfterOneFadeAndFliesOffOnTheSledge)
{
    CPIZoneManager& tour = Tour();
    ASSERT_EQ(tour.m_cpiInterestZones.size(), 3u);
    EXPECT_FALSE(tour.HasStarted());
    StepOnTheMark();
    ASSERT_TRUE(tour.HasStarted());
    EXPECT_EQ(tour.CurrentZoneIndex(), 0u);
    EXPECT_FALSE(InputControllers::InputManager::ActiveJoystick()->canInput);
    const Vec3 stop = tour.m_cpiInterestZones[0]->GetTransform().Position();
    EXPECT_LT(Distance(Flat(PlayerAt()), Flat(stop)), 0.05f);

    RunFor(2.6);
    EXPECT_EQ(tour.CurrentZoneIndex(), 1u);
    // Then the cover: the last stop waits for the reveal, and a second later comes once.
    RunFor(2.6);
    EXPECT_EQ(tour.CurrentZoneIndex(), 1u);
    EXPECT_FALSE(Sledge().IsFlying());
    RunFor(2.4);
    EXPECT_EQ(tour.CurrentZoneIndex(), 2u);
    EXPECT_TRUE(tour.HasEnded());
    ASSERT_TRUE(Sledge().IsFlying());
    EXPECT_TRUE(Environment::Current().fog.isEnabled);
    // The player becomes a child of the sledge and is carried along by it.
    EXPECT_EQ(GameManager::Player()->GetTransform().Parent(), &Sledge().m_sledgeObject->GetObject());

    // A single launch: the flight lasts 1 / speed seconds and ends on the end point.
    RunFor(1 / Sledge().m_speed - 0.5);
    EXPECT_TRUE(Sledge().IsFlying());
    // The two checks lie on either side of the landing. At a speed of 0.25 the flight takes 4
    // seconds, so they come 3.5 and 4.2 seconds after the checks above.
    RunFor(0.7);
    EXPECT_FALSE(Sledge().IsFlying());
    const Vec3 end = Sledge().m_endPointTRS->Position();
    // Only x and y come from the end point; the sledge is expected at z = 0 whatever depth that
    // point has.
    EXPECT_LT(Distance(Sledge().m_sledgeObject->Position(), Vec3(end.x, end.y, 0)), 0.01f);
}

TEST_F(ZoneTourTest, AnEmptyTourOrOneWhoseNextStopIsGoneEndsThere)
{
    Tour().m_cpiInterestZones.clear();
    StepOnTheMark();
    EXPECT_TRUE(Tour().HasStarted());
    EXPECT_TRUE(Tour().HasEnded());
    RunFor(1);

    Restart("--scene capture-tour");
    // The destroyed stop keeps its place in the list. The tour must end with the index still at 0
    // and not skip to the third stop, so the sledge stays on the ground.
    Tour().m_cpiInterestZones[1]->GetObject().Destroy();
    StepOnTheMark();
    RunFor(2.6);
    EXPECT_TRUE(Tour().HasEnded());
    EXPECT_EQ(Tour().CurrentZoneIndex(), 0u);
    RunFor(4);
    EXPECT_FALSE(Sledge().IsFlying());
}

}  // namespace
}  // namespace Quillo::Content
