/*
 * Runs fights, street crowds and gangs in the full game. Fighters are placed beside the player and
 * hurt through TakeDamages, or removed without a blow, to tell death from mere disappearance.
 * Crowd cases let the game run until the number of strollers settles, then change the open tiles
 * or kill one. Gang cases wait for each tile's group and watch when it falls, comes back or is
 * cleared. Most waits are given in frames or seconds of game time, so they depend on the cooldowns
 * in the configuration.
 */
#include "content/characters/street_people.h"
#include "content/people/cast.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/activities/fights/ai_tile_spawner.h"
#include "game/activities/fights/boss/beat_boss_step.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/combat/player_attack.h"
#include "game/characters/combat/weapon.h"
#include "game/characters/fighters/killable_character_health.h"
#include "game/characters/fighters/killable_character_tree.h"
#include "game/characters/pedestrians/ai_tilemap_spawner.h"
#include "game/characters/pedestrians/task_wander.h"
#include "game/characters/pedestrians/wander_ai.h"
#include "game/characters/player/player_afk.h"
#include "game/characters/player/player_character.h"
#include "game/characters/props/ik_stare_at_player.h"
#include "game/characters/skins/cloth_selector.h"
#include "game/core/app/game_manager.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/ui/displays/health_bar.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/tiles/zones.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using State = KillableCharacterTree::StateBehavior;

// Shared by the cases that need the player and a fighter near him. GangTiles builds on it with a
// start of its own.
class Fights : public GameTest {
protected:
    static PlayerHealth& Health() { return GameManager::Player()->GetObject().Get<PlayerHealth>(); }

    /// A fighter of the first gang, just beside the player.
    KillableCharacterHealth& Fighter(Vec3 offset = {2, 0, 0})
    {
        const Vec3 place = GameManager::Player()->GetTransform().Position() + offset;
        Object& fighter = ApplicationManager::Assets().AIFighters.front().Instantiate(nullptr, place);
        // The fighter has lived for two frames when he is handed over.
        Frames(2);
        return fighter.Get<KillableCharacterHealth>();
    }
};

TEST_F(Fights, BlowsStunUntilTheLastOneKillsAndHandsTheBarBack)
{
    Start("--unlock 0");
    std::vector<HealthType> deaths;
    KillableCharacterHealth::onDeath.Add(this, [&](HealthType type) { deaths.push_back(type); });
    KillableCharacterHealth& fighter = Fighter();
    // Kept from before the death, since the fighter gives up his bar when he dies and the pool
    // must then be asked about this very one.
    HealthBar* bar = fighter.GetHealthBar();
    ASSERT_NE(bar, nullptr);

    const auto bursts = [] { return FindAllInScene<ParticleEmitter>().size(); };
    size_t burst = 0;
    // Stops one short of the life points, so that exactly one life is left for the blow that
    // kills. The particle burst of the last of these blows is the measure for the death below.
    for (int blow = 1; blow < fighter.lifepoints; ++blow) {
        const size_t before = bursts();
        fighter.TakeDamages(fighter.GetTransform().Position(), 1, 350);
        burst = bursts() - before;
        EXPECT_TRUE(fighter.isStunned());
        EXPECT_FALSE(fighter.isDead);
    }
    ASSERT_GT(burst, 0u);
    const size_t beforeDeath = bursts();
    fighter.TakeDamages(fighter.GetTransform().Position(), 1, 350);
    EXPECT_TRUE(fighter.isDead);
    // The blow's own burst, and the one of the fall.
    EXPECT_EQ(bursts() - beforeDeath, 2 * burst);
    EXPECT_EQ(fighter.GetHealthBar(), nullptr);
    EXPECT_FALSE(HealthBarDisplayPool::Instance()->IsHandedOut(bar));
    EXPECT_EQ(deaths, std::vector{HealthType::BROKELIN_GANG});

    // The dead take no more blows, and the state machine never wakes again.
    fighter.TakeDamages(fighter.GetTransform().Position(), 1, 350);
    EXPECT_EQ(fighter.currentLifePoints, 0);
    RunFor(1);
    EXPECT_EQ(fighter.GetObject().Get<KillableCharacterTree>().CurrentStateBehavior(), State::Dead);
}

TEST_F(Fights, AFighterKilledBeforeHisLegsStartStaysDead)
{
    Start("--unlock 0");
    KillableCharacterHealth& fighter = Fighter({3, 0, 3});
    // Far more damage than he has lives, and a strong push, only two frames after he was made. His
    // later start must neither wake him nor move him.
    fighter.TakeDamages(fighter.GetTransform().Position(), 100, 500);
    const Vec3 fell = fighter.GetTransform().Position();
    RunFor(1.5);
    EXPECT_EQ(fighter.GetObject().Get<KillableCharacterTree>().CurrentStateBehavior(), State::Dead);
    // Compared on the ground plane, so a change of height as he falls doesn't count.
    EXPECT_LT(Distance(Flat(fighter.GetTransform().Position()), Flat(fell)), 0.01f);
}

TEST_F(Fights, ADeadPlayerIsNotHealedAndGivesUpHisBar)
{
    Start("--unlock 0");
    PlayerHealth& health = Health();
    Frames(2);
    ASSERT_NE(health.GetHealthBar(), nullptr);
    health.TakeDamages({}, health.lifepoints, 0);
    EXPECT_TRUE(bool(PlayerHealth::isPlayerDead));
    EXPECT_EQ(health.GetHealthBar(), nullptr);
    // The close-up keeps his body in view above the revive offer.
    EXPECT_EQ(CameraManager::CurrentCamera(), CameraManager::CameraType::Ad);

    // A heal won in combat may arrive after the death. It must not raise the dead player's life
    // points; only Revive does, and it fills them.
    PlayerAttack::onHealFromCombat.Raise();
    RunFor(1);
    EXPECT_EQ(health.currentLifePoints, 0);

    GameManager::Player()->Revive();
    Frames(2);
    EXPECT_FALSE(bool(PlayerHealth::isPlayerDead));
    EXPECT_EQ(health.currentLifePoints, health.lifepoints);
    EXPECT_NE(health.GetHealthBar(), nullptr);
}

TEST_F(Fights, TheHealRoundsHalfwayLivesToTheEvenNeighbour)
{
    Start("--unlock 0");
    PlayerHealth& health = Health();
    Frames(2);
    // Nine off leaves 1, so he has ten life points and the heal has the longest way to go.
    health.TakeDamages({}, 9, 0);
    ASSERT_EQ(health.currentLifePoints, 1);
    std::vector<int> seen;
    PlayerAttack::onHealFromCombat.Raise();
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        // Only changes are noted. The list must end at full life and never step back, as it would
        // if the heal overshot and was corrected.
        if (seen.empty() || seen.back() != health.currentLifePoints)
            seen.push_back(health.currentLifePoints);
    }
    EXPECT_EQ(seen.back(), health.lifepoints);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
}

TEST_F(Fights, ALandedBlowIsHeardOnce)
{
    Start("--unlock 0");
    Do("tap VehicleBtn");
    RunFor(0.5);
    const Transform& player = GameManager::Player()->GetTransform();
    // Put straight ahead, 1.2 units off, to be within reach of the weapon.
    KillableCharacterHealth& fighter = Fighter(player.Forward() * 1.2f);
    PlayerAttack& attack = *GameManager::Player()->GetObject().FindInChildren<PlayerAttack>();
    Do("events");
    attack.m_meleeWeapon->Trigger();
    RunFor(0.4);
    // Exactly one blow's damage must have landed, or the count of sounds below would prove
    // nothing.
    ASSERT_EQ(fighter.currentLifePoints, fighter.lifepoints - attack.m_meleeWeapon->damages);
    const auto sounds = Do("events")["sounds"].get<std::vector<std::string>>();
    EXPECT_EQ(std::ranges::count(sounds, "Punch"), 1);
}

TEST_F(Fights, AGoneEnemyIsNeverTheClosest)
{
    Start("--unlock 0");
    PlayerAttack& attack = *GameManager::Player()->GetObject().FindInChildren<PlayerAttack>();
    KillableCharacterHealth& fighter = Fighter({1, 0, 0});
    Frames(2);
    ASSERT_EQ(attack.GetClosestEnemy(), &fighter.GetObject());
    // He vanishes without dying, so no death tells the attack to let go of him; it must notice by
    // itself by the next frame.
    fighter.GetObject().Destroy();
    Frames(1);
    EXPECT_EQ(attack.GetClosestEnemy(), nullptr);
}

TEST_F(Fights, AMinigameStartClearsGangFightersWithNoBountyAndNoDeath)
{
    Start("--unlock 0");
    int deaths = 0;
    KillableCharacterHealth::onDeath.Add(this, [&](HealthType) { ++deaths; });
    // Held by handle, which turns empty when the fighter goes and so can be asked safely
    // afterwards.
    const Handle<KillableCharacterHealth> fighter = Fighter();
    RunFor(0.2);
    ASSERT_TRUE(fighter);
    const uint64_t cash = ApplicationManager::GetCurrency(Currency::Type::Soft);
    AMinigameBehaviour::onMinigameStart.Raise();
    Frames(2);
    EXPECT_FALSE(fighter);
    EXPECT_EQ(deaths, 0);
    // A bounty might be paid with a delay, so the cash is compared a second later.
    RunFor(1);
    EXPECT_EQ(ApplicationManager::GetCurrency(Currency::Type::Soft), cash);
    // A gone fighter no longer listens.
    AMinigameBehaviour::onMinigameStart.Raise();
}

TEST_F(Fights, AMinigameStartEndsThePlayersFight)
{
    Start("--unlock 0");
    GameManager::Player()->SetRidePrefered(false);
    GameManager::Player()->Ride(false);
    Fighter({1, 0, 0});
    Frames(4);
    ASSERT_TRUE(GameManager::Player()->IsFighting);
    AMinigameBehaviour::onMinigameStart.Raise();
    // No frame has run since the event, so the fight must end within Raise.
    EXPECT_FALSE(GameManager::Player()->IsFighting);
}

TEST_F(Fights, AFightWakesAnIdlePlayer)
{
    Start("--unlock 0");
    PlayerCharacter& player = *GameManager::Player();
    player.SetRidePrefered(false);
    player.Ride(false);
    PlayerAFK& idle = *player.m_characterAFK;
    // Puts the timer straight at the threshold instead of waiting for it, so the player is idle at
    // once.
    idle.SetAFKTimer(ApplicationManager::Config().game.timeBeforeAfkInSeconds);
    ASSERT_TRUE(idle.IsAFK());
    Fighter({1, 0, 0});
    Frames(4);
    ASSERT_TRUE(player.IsFighting);
    EXPECT_FALSE(idle.IsAFK());
}

TEST_F(Fights, TheCrowdSettlesOneAboveItsTarget)
{
    Start("--unlock 0");
    AITilemapSpawner& crowd = *FindAllInScene<AITilemapSpawner>().front();
    RunFor(60);
    // By the figures in the Crowds test, 12 open tiles give a target of 3, so that crowd would
    // settle at 4.
    EXPECT_EQ(crowd.AliveCount(), AITilemapSpawner::TargetFor(int(Datas().UnlockedTiles())) + 1);
}

TEST_F(Fights, EachChangeOfTheTargetSendsAShareOfTheCrowdAway)
{
    Start("--unlock 0");
    AITilemapSpawner& crowd = *FindAllInScene<AITilemapSpawner>().front();
    RunFor(60);
    // A reference into the save, so that assigning to it changes the number of open tiles with no
    // event raised. The crowd has to see the change by itself.
    uint64_t& tiles = Datas().GetSavedDatas().currencyDictionary[Currency::Type::Tile];
    // A rising target thins the crowd too; beyond 40 open tiles a third go, else half.
    for (const uint64_t open : {tiles + 4, uint64_t(30)}) {
        const int before = crowd.AliveCount();
        tiles = open;
        Frames(2);
        // The share is rounded down: of 9 strollers half sends 4 away and leaves 5, a third sends
        // 3 and leaves 6.
        EXPECT_EQ(crowd.AliveCount(), before - before / (open > 40 ? 3 : 2)) << open << " tiles";
    }
}

TEST_F(Fights, AStrollerKilledLeavesTheCrowdAtTheNextFrameAndWalksNoMore)
{
    Start("--unlock 0");
    AITilemapSpawner& crowd = *FindAllInScene<AITilemapSpawner>().front();
    RunFor(60);
    WanderAI* stroller = nullptr;
    for (WanderAI* wanderer : FindAllInScene<WanderAI>()) {
        // Other strollers may stand in the scene; only one below the spawner is part of its count.
        if (wanderer->GetTransform().IsWithin(crowd.GetTransform()) && wanderer->CanWander())
            stroller = wanderer;
    }
    ASSERT_NE(stroller, nullptr);
    const int before = crowd.AliveCount();
    CharacterHealth& health = stroller->GetObject().Get<KillableCharacterHealth>();
    health.TakeDamages(stroller->GetTransform().Position(), health.lifepoints, 0);
    Frames(1);
    EXPECT_EQ(crowd.AliveCount(), before - 1);
    EXPECT_FALSE(stroller->CanWander());
    // A rebuilt navigation mesh sets strollers walking again, which must not happen to a dead one.
    Tilemap::onNavMeshUpdated.Raise();
    Frames(1);
    EXPECT_FALSE(stroller->CanWander());
}

// A new game has few tiles open, and the target for so few is 0, as the Crowds test shows for 3.
TEST_F(Fights, TheFirstWorldHasNoCrowdUntilADozenTilesAreOpen)
{
    Start();
    RunFor(5);
    EXPECT_EQ(FindAllInScene<AITilemapSpawner>().front()->AliveCount(), 0);
}

TEST_F(Fights, AStoppedStrollerStaysStillThroughARebuildAndWalksOnWhenStarted)
{
    Start("--unlock 0");
    const Vec3 place = GameManager::Player()->GetTransform().Position() + Vec3(3, 0, 3);
    WanderAI& stroller = Content::Stroller().Instantiate(nullptr, place).Get<WanderAI>();
    RunFor(4);
    EXPECT_TRUE(stroller.CanWander());
    EXPECT_GT(Distance(stroller.GetTransform().Position(), place), 0.5f);

    stroller.StopWander();
    const Vec3 stopped = stroller.GetTransform().Position();
    Tilemap::onNavMeshUpdated.Raise();
    RunFor(3);
    // Compared exactly, without a tolerance: after StopWander he may not take even a part of a
    // step, whatever the rebuild does.
    EXPECT_FALSE(stroller.CanWander());
    EXPECT_EQ(stroller.GetTransform().Position(), stopped);

    stroller.StartWander();
    RunFor(4);
    EXPECT_GT(Distance(stroller.GetTransform().Position(), stopped), 0.5f);
}

TEST_F(Fights, AStrollingVictimStandsStillWhileHeIsRobbedAndWalksOnWhenReady)
{
    Start("--unlock 0");
    const std::vector<TaskWander*> strollers = FindAllInScene<TaskWander>();
    // Just one such victim is in the first world, so the front one is the one meant.
    ASSERT_EQ(strollers.size(), 1u);
    TaskWander& victim = *strollers.front();
    TaskBehaviour& station = *victim.m_taskBehaviour;
    Vec3 place = victim.GetTransform().Position();
    RunFor(4);
    EXPECT_GT(Distance(victim.GetTransform().Position(), place), 0.5f);

    station.SetTaskStatus(TaskBehaviour::TaskState::Doing);
    place = victim.GetTransform().Position();
    RunFor(3);
    EXPECT_FALSE(victim.CanWander());
    // The tolerance allows for coming to a halt; in the same time a walking victim would go much
    // further.
    EXPECT_LT(Distance(victim.GetTransform().Position(), place), 0.2f);

    // The task passes through Done on its way to Ready, and he walks only once it is Ready again.
    station.SetTaskStatus(TaskBehaviour::TaskState::Done);
    station.SetTaskStatus(TaskBehaviour::TaskState::Ready);
    RunFor(4);
    EXPECT_TRUE(victim.CanWander());
    EXPECT_GT(Distance(victim.GetTransform().Position(), place), 0.5f);
}

TEST_F(Fights, TheBystanderWatchesThePlayerWhileHeIsNear)
{
    Start("--unlock 0");
    Do("tap VehicleBtn");
    IKStareAtPlayer& stare = *FindAllInScene<IKStareAtPlayer>().front();
    const Vec3 home = stare.GetTransform().Position();

    Do(fmt::format("walk {} {}", home.x + 1.5f, home.z));
    RunFor(1.5);
    EXPECT_GT(stare.LookWeight(), 0.95f);
    // He should look at the eyes, taken as 1.8 units above the player's position, not at the feet.
    const Vec3 eyes = GameManager::Player()->GetTransform().Position() + kUp * 1.8f;
    EXPECT_LT(Distance(stare.LookPoint(), eyes), 0.3f);

    // About 7.2 units away, far enough for the stare to fade out almost wholly.
    Do(fmt::format("walk {} {}", home.x + 6, home.z - 4));
    RunFor(1.5);
    EXPECT_LT(stare.LookWeight(), 0.05f);
}

// The chance is in percent and the draw runs from 0 to 1. A draw equal to the chance hits, so 50%
// hits at 0.5 and misses at 0.51. Zero needs care: a draw of 0 equals it and still must miss.
TEST(Weapons, NoChanceNeverHitsAndFullChanceAlwaysDoes)
{
    struct Case {
        float chance;
        float draw;
        bool hits;
    };
    for (const auto& [chance, draw, hits] : {Case{0, 0, false}, Case{0, 1, false}, Case{100, 0, true},
                                             Case{100, 1, true}, Case{50, 0.5f, true}, Case{50, 0.51f, false}}) {
        RangedWeapon gun;
        gun.m_percentChanceToHit = chance;
        EXPECT_EQ(gun.Hits(draw), hits) << chance << "% at " << draw;
    }
}

TEST_F(Fights, TheBountyIsAShareOfTheDearestTileWithoutOverflow)
{
    Start();
    // The share is 4%, rounded down: 1000 gives 40, and 24 gives 0.96 and so nothing.
    EXPECT_EQ(KillableCharacterHealth::RewardOnKill(1000), 40u);
    EXPECT_EQ(KillableCharacterHealth::RewardOnKill(24), 0u);
    // Far beyond what 32 bits hold.
    EXPECT_GT(KillableCharacterHealth::RewardOnKill(uint64_t(1e12)), uint64_t(UINT32_MAX));
}

// The gangs of a fresh first world: Brokelin's and New Vork's, each group on its own tile.
class GangTiles : public Fights {
protected:
    // The short cooldown lets a group come back within the frames that UntilGroup allows.
    void SetUp() override { Start("--unlock 0 --set idleArcade.cooldownBeforeRespawningAI=2"); }

    static std::vector<AITileSpawner*> OfCity(int city)
    {
        std::vector<AITileSpawner*> spawners;
        for (AITileSpawner* spawner : FindAllInScene<AITileSpawner>()) {
            // A spawner belongs to the city whose zone its own tile lies in.
            if (spawner->GetObject().Get<Tile>().ZoneIn(kCityLayer) == city)
                spawners.push_back(spawner);
        }
        return spawners;
    }
    static void Kill(CharacterHealth& fighter)
    {
        // As many points as he has at most, so one blow kills whatever he has left, and without a
        // push.
        fighter.TakeDamages(fighter.GetTransform().Position(), fighter.lifepoints, 0);
    }
    /// Runs until the group stands, and no longer than the wait and a little.
    void UntilGroup(const AITileSpawner& spawner)
    {
        // 200 frames are a little over three seconds, more than the cooldown of two. If no group
        // comes the loop simply ends, and the caller's check on the size fails.
        for (int frame = 0; frame < 200 && spawner.CurrentAIs().empty(); ++frame)
            Frames(1);
    }
};

TEST_F(GangTiles, EachCityFieldsItsOwnGangTwoUnitsFromTheTilesCentre)
{
    for (const auto& [city, health] : {std::pair{0, HealthType::BROKELIN_GANG}, {1, HealthType::NEWVORK_GANG}}) {
        const std::vector<AITileSpawner*> spawners = OfCity(city);
        ASSERT_FALSE(spawners.empty()) << "city " << city;
        AITileSpawner& spawner = *spawners.front();
        UntilGroup(spawner);
        ASSERT_EQ(spawner.CurrentAIs().size(), 2u) << "city " << city;
        const Vec3 centre = TilemapUtilities::TilePosToWorldPos(spawner.GetObject().Get<Tile>().position);
        // Whichever build he has, he wears his gang's colours in full, and never a cop's.
        const Color colours = Content::Cast::Get().gangs.at(size_t(city)).fighter.top.color;
        // Were the colours alike, the comparison below couldn't tell a gang's clothes from a
        // cop's.
        ASSERT_NE(colours, Content::Cast::Get().cop.top.color);
        for (const Handle<CharacterHealth>& fighter : spawner.CurrentAIs()) {
            EXPECT_EQ(fighter->healthType, health) << "city " << city;
            const Vec3 away = fighter->GetTransform().Position() - centre;
            // Height is left out: the two units are measured along the ground.
            EXPECT_NEAR(Length(Vec3(away.x, 0, away.z)), 2, 0.1) << "city " << city;
            int keyed = 0;
            for (const Handle<MeshRenderer>& renderer : fighter->GetObject().Get<ClothSelector>().m_renderers) {
                EXPECT_EQ(renderer->m_material.paint, colours) << "city " << city;
                for (const Vertex& vertex : renderer->m_mesh->Data().vertices)
                    keyed += vertex.color.g == 0 && vertex.color.r > 0 && vertex.color.r == vertex.color.b;
            }
            EXPECT_GT(keyed, 0) << "city " << city;
        }
    }
}

TEST_F(GangTiles, AGroupComesBackOnlyOnceAllOfItHasFallenAndNeverOnceTheCityIsClaimed)
{
    AITileSpawner& spawner = *OfCity(0).front();
    UntilGroup(spawner);
    ASSERT_EQ(spawner.CurrentAIs().size(), 2u);
    const std::vector<Handle<CharacterHealth>> first = spawner.CurrentAIs();
    Kill(*first[0]);
    // Longer than the cooldown, so a replacement for the one who fell would have come by now.
    RunFor(3);
    EXPECT_EQ(spawner.CurrentAIs(), first);

    Kill(*first[1]);
    Frames(2);
    EXPECT_TRUE(spawner.CurrentAIs().empty());
    UntilGroup(spawner);
    ASSERT_EQ(spawner.CurrentAIs().size(), 2u);
    EXPECT_NE(spawner.CurrentAIs(), first);

    const std::vector<Handle<CharacterHealth>> second = spawner.CurrentAIs();
    // Claims the first city of the first world. The group standing there is removed, not only kept
    // from coming back.
    Datas().ChangeCityGangIndex(0, 0, 0);
    Frames(2);
    EXPECT_TRUE(spawner.CurrentAIs().empty());
    for (const Handle<CharacterHealth>& fighter : second)
        EXPECT_FALSE(fighter);
    RunFor(3);
    EXPECT_TRUE(spawner.CurrentAIs().empty());
    // The other city's gang keeps its streets.
    EXPECT_FALSE(OfCity(1).front()->CurrentAIs().empty());
}

TEST_F(GangTiles, TheBossDuelClearsEveryGangUntilItIsOver)
{
    std::vector<AITileSpawner*> spawners = OfCity(0);
    const std::vector<AITileSpawner*> others = OfCity(1);
    spawners.insert(spawners.end(), others.begin(), others.end());
    // Each group must stand before the duel begins, or an empty tile would pass for a cleared one.
    for (AITileSpawner* spawner : spawners)
        UntilGroup(*spawner);
    std::vector<Handle<CharacterHealth>> fighters;
    for (AITileSpawner* spawner : spawners) {
        ASSERT_FALSE(spawner->CurrentAIs().empty());
        fighters.insert(fighters.end(), spawner->CurrentAIs().begin(), spawner->CurrentAIs().end());
    }
    PlayerCharacter& player = *GameManager::Player();
    // Set before the event is raised, so that whoever answers the event already finds the duel on.
    player.IsBossFighting = true;
    BeatBossStep::setBeatBossStepAction.Raise();
    Frames(2);
    for (const Handle<CharacterHealth>& fighter : fighters)
        EXPECT_FALSE(fighter);
    // Outlasts the cooldown, so the tiles stay empty because of the duel and not because they are
    // still waiting.
    RunFor(3);
    for (AITileSpawner* spawner : spawners)
        EXPECT_TRUE(spawner->CurrentAIs().empty());

    // No event marks the end: clearing the flag alone has to bring every group back.
    player.IsBossFighting = false;
    for (AITileSpawner* spawner : spawners) {
        UntilGroup(*spawner);
        EXPECT_EQ(spawner->CurrentAIs().size(), 2u);
    }
}

// For the two cities of the first two worlds the tier is twice the world plus the city, so (1, 0)
// gives 2. A world beyond them or a negative city falls back to tier 0.
TEST(Crowds, ThePopulationFollowsTheOpenTilesAndGangsTheirCity)
{
    EXPECT_EQ(AITilemapSpawner::TargetFor(3), 0);
    EXPECT_EQ(AITilemapSpawner::TargetFor(12), 3);
    EXPECT_EQ(AITilemapSpawner::TargetFor(14), 4);
    EXPECT_EQ(AITileSpawner::GangTier(0, 0), 0);
    EXPECT_EQ(AITileSpawner::GangTier(0, 1), 1);
    EXPECT_EQ(AITileSpawner::GangTier(1, 0), 2);
    EXPECT_EQ(AITileSpawner::GangTier(1, 1), 3);
    EXPECT_EQ(AITileSpawner::GangTier(2, 0), 0);
    EXPECT_EQ(AITileSpawner::GangTier(0, -1), 0);
}

}  // namespace
}  // namespace Quillo
