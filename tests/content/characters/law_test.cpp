/*
 * Puts two cops, a guard and the player into a small scripted scene and checks how the cops see,
 * chase, catch and let go, and how the guard shifts his look between stations. Script commands
 * walk the player and wait for world values such as /copsChasing, while the tests read and set
 * members of the characters directly. A chase starts when the player goes to the robbing place or
 * does a bad deed, and it shows in the count of chasing cops.
 */
#include "content/worlds/world_test.h"
#include "engine/motion/tweens.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/cops/bad_quest_behavior.h"
#include "game/characters/cops/cop_character.h"
#include "game/characters/cops/cop_tree.h"
#include "game/characters/guards/guard_character.h"
#include "game/characters/guards/guard_tree.h"
#include "game/characters/player/player_character.h"
#include "game/characters/skins/character_skin.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/world/tasks/task_behaviour.h"

namespace Quillo {
namespace {

using CopState = CopTree::CopState;

/// Two cops stand south of an ATM on the spawn tile, both facing it; a guard on the tile east of it watches two
/// stations there in turn.
class LawTest : public WorldTest {
protected:
    void SetUp() override
    {
        StartIn(R"(
                station Atm CreditCard at 0 1
                cop at -1.5 -3 yaw 0
                cop at 1.5 -3.5 yaw 0
            tile 1 0
                unlock free
                station Vending Can at -2 2
                station HotDog HotDog at 2 2
                guard at 0 -2 yaw 0
        )",
                R"(--save {"haveCompleteTutorial":true})");
        for (CopCharacter* cop : FindAllInScene<CopCharacter>()) {
            // A guard is a CopCharacter too, so the search returns him with the cops; without this
            // cast m_cops would hold him and the indices in the tests could mean the wrong man.
            if (auto* guard = dynamic_cast<GuardCharacter*>(cop))
                m_guard = *guard;
            else
                m_cops.emplace_back(*cop);
        }
    }

    static PlayerCharacter& Player() { return *GameManager::Player(); }
    static CopTree& TreeOf(const CopCharacter& cop) { return static_cast<CopTree&>(*cop.m_behaviorTree); }
    GuardTree& GuardMind() const { return *m_guard->guardTree(); }

    /// Where a robber of the ATM stands.
    static constexpr Vec3 kRobbingPlace{0, 0, -0.35f};

    std::vector<Handle<CopCharacter>> m_cops;
    Handle<GuardCharacter> m_guard;
};

TEST_F(LawTest, TheConeIsAFanWhoseLastStepAloneReachesOne)
{
    CopCharacter& cop = *m_cops.front();
    const MeshData& fan = cop.m_visionMeshRenderer->m_mesh->Data();
    const int steps = cop.m_visionMeshResolution;
    // Two vertices for each step and one more, with one triangle for each step: 4 steps give 9
    // vertices and 12 indices, and uv.x is 1 at vertices 7 and 8 alone.
    ASSERT_EQ(fan.vertices.size(), size_t(2 * steps + 1));
    EXPECT_EQ(fan.indices.size(), size_t(3 * steps));
    for (size_t index = 0; index < fan.vertices.size(); ++index)
        EXPECT_EQ(fan.vertices[index].uv.x, index + 2 >= fan.vertices.size() ? 1 : 0) << index;
    const Vec3 rim = fan.vertices.back().position;
    EXPECT_NEAR(Length(Flat(rim)), cop.m_displayedVisionRadius, 1e-4f);
    EXPECT_NEAR(Degrees(std::atan2(rim.x, rim.z)), cop.m_visionAngle / 2, 1e-3f);

    // Without a step to draw, no cone at all.
    cop.m_visionMeshRenderer->m_mesh = nullptr;
    cop.m_visionMeshResolution = 0;
    cop.GenerateVisionMesh();
    // The mesh was cleared by hand first, so null here means that zero steps built nothing, not
    // that an old cone was dropped.
    EXPECT_EQ(cop.m_visionMeshRenderer->m_mesh, nullptr);
}

TEST_F(LawTest, HeSeesWithinHalfHisAngleHoweverFarAndNothingBeyond)
{
    const CopCharacter& cop = *m_cops.front();
    const Vec3 eye = cop.GetTransform().Position();
    const float heading = cop.visionMeshRenderer()->GetTransform().Euler().y;
    const float half = cop.visionAngle() / 2;
    struct Case {
        float degrees;
        float distance;
        bool seen;
    };
    for (const auto& [degrees, distance, seen] :
         {Case{half - 1, 1, true}, Case{half - 1, 40, true}, Case{half + 1, 1, false}, Case{-half + 1, 3, true},
          Case{-half - 1, 3, false}, Case{180, 2, false}}) {
        // Angles count from the cone's own heading, and yaw 0 points along +z: a sum of 90 degrees
        // at distance 3 gives the offset (3, 0, 0).
        const float yaw = Radians(heading + degrees);
        const Vec3 point = eye + Vec3{std::sin(yaw), 0, std::cos(yaw)} * distance;
        EXPECT_EQ(cop.IsInVision(point), seen) << degrees << " degrees at " << distance;
    }
}

TEST_F(LawTest, TwoCopsChaseAndCountUntilOneHoldsHimAndLetsGo)
{
    Do(fmt::format("walk {} {}", kRobbingPlace.x, kRobbingPlace.z));
    Do("until 2 world /copsChasing 2");
    EXPECT_EQ(m_cops[0]->visibleActiveTasks().size(), 1u);

    Do("until 4 world /player/caught true");
    Do("until 0.1 world /copsChasing 1");
    // Either cop may get to him first, so the holder is found by his target. He stays in Chasing
    // and keeps the count at 1 while the other goes back to looking for his patrol.
    const CopCharacter& holder = *(m_cops[0]->catchingTarget() ? m_cops[0] : m_cops[1]);
    const CopCharacter& other = *(m_cops[0]->catchingTarget() ? m_cops[1] : m_cops[0]);
    EXPECT_EQ(Player().CopCatchingCharacter(), &holder);
    EXPECT_EQ(TreeOf(holder).ActiveState(), CopState::Chasing);
    EXPECT_EQ(TreeOf(other).ActiveState(), CopState::LookingToPatrol);

    Player().SetCurrentCop(nullptr);
    // Checked before a frame runs: letting go clears the holder's target within the call, while
    // the count may take the two frames below to reach 0.
    EXPECT_EQ(holder.catchingTarget(), nullptr);
    Frames(2);
    EXPECT_EQ(*PlayerCharacter::copsChasingCount, 0);
}

TEST_F(LawTest, ACopWhoIsRemovedInTheChaseNoLongerCounts)
{
    Do(fmt::format("walk {} {}", kRobbingPlace.x, kRobbingPlace.z));
    Do("until 2 world /copsChasing 2");
    m_cops[0]->GetObject().Destroy();
    Frames(2);
    EXPECT_EQ(*PlayerCharacter::copsChasingCount, 1);
}

TEST_F(LawTest, AMinigameEndsTheChaseAndNobodyIsSpottedDuringIt)
{
    Do(fmt::format("walk {} {}", kRobbingPlace.x, kRobbingPlace.z));
    Do("until 2 world /copsChasing 2");
    AMinigameBehaviour::isInMinigame = true;
    Do("until 1 world /copsChasing 0");
    EXPECT_FALSE(Player().IsCaught());

    // Past the grace time, so that the grace cannot be what keeps the deed from starting a chase.
    Player().timeAfterLastRVRetry = BadQuestBehavior::kGraceTime + 1;
    Player().badQuestBehavior->SetIsDoingBad(true);
    RunFor(1);
    EXPECT_EQ(*PlayerCharacter::copsChasingCount, 0);
    EXPECT_FALSE(Player().IsCaught());
}

TEST_F(LawTest, ABadDeedInSightIsChasedButNotInTheGraceAfterARelease)
{
    Do(fmt::format("walk {} {}", kRobbingPlace.x, kRobbingPlace.z + 1));
    BadQuestBehavior& deed = Player().GetObject().Get<BadQuestBehavior>();
    Player().timeAfterLastRVRetry = BadQuestBehavior::kGraceTime;
    deed.SetIsDoingBad(true);
    // The bound belongs to the grace: at exactly kGraceTime the deed is not taken up, and 0.1
    // later the same call counts.
    EXPECT_FALSE(deed.IsDoingBad());

    Player().timeAfterLastRVRetry = BadQuestBehavior::kGraceTime + 0.1f;
    deed.SetIsDoingBad(true);
    m_cops[0]->FindBadQuestBehavior();
    EXPECT_EQ(m_cops[0]->badQuestBehaviors().size(), 1u);
    Do("until 1 world /copsChasing 2");
}

TEST_F(LawTest, AGuardWatchesHisStationsInTurn)
{
    GuardTree& guard = GuardMind();
    ASSERT_EQ(guard.tasksToWatch.size(), 2u);
    EXPECT_TRUE(m_guard->characterSkin->hasIK);
    EXPECT_EQ(m_guard->characterSkin->headLookTarget, guard.lookAtTransform);
    std::vector<int> watched;
    for (int turn = 0; turn < 4; ++turn) {
        // The index is noted before each wait, so four turns give 0, 1, 0, 1: after the last
        // station the guard starts over at the first.
        watched.push_back(guard.currentLookatTarget);
        RunFor(Config().idleArcade.guardTimeBeforeChangingTarget);
    }
    EXPECT_EQ(watched, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(LawTest, AskedTwiceForOneStationTheGuardsLookGlidesOnce)
{
    GuardTree& guard = GuardMind();
    guard.tasksToWatch.push_back(guard.tasksToWatch.front());
    const float glide = Config().idleArcade.guardChangeTargetDuration;
    guard.SetTargetTask(2);
    RunFor(glide * 0.6f);
    // A repeated request must not restart the glide. Two waits of 0.6 make 1.2 glides, enough for
    // the first to end; begun anew here, it would be 0.6 done and short of the station.
    guard.SetTargetTask(2);
    RunFor(glide * 0.6f);
    const Vec3 target = guard.tasksToWatch.front()->targetTFM()->Position();
    EXPECT_NEAR(Distance(Flat(guard.lookAtTransform->Position()), Flat(target)), 0, 1e-3f);
}

TEST_F(LawTest, AGuardWithNothingToWatchLooksStraightAhead)
{
    GuardTree& guard = GuardMind();
    // An empty handle leaves the list with one entry but no station, and index 0 keeps
    // currentLookatTarget inside the shortened list.
    guard.tasksToWatch = {Handle<TaskBehaviour>()};
    guard.currentLookatTarget = 0;
    guard.SetTargetTask(-1);
    RunFor(Config().idleArcade.guardLookForwardDuration + 0.1);
    const Vec3 look = guard.lookAtTransform->LocalPosition();
    EXPECT_NEAR(look.x, 0, 1e-4f) << look.z;
    EXPECT_NEAR(look.z, 1, 1e-4f) << look.x;
}

}  // namespace
}  // namespace Quillo
