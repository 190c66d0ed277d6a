/*
 * Checks the bosses of the cities and the waves of enemies that a fight can hold. The boss cases
 * look up the boss the world has put on a tile, or instantiate one from the prefab and give it its
 * world and city, then accept the challenge through its interact event. The wave cases build an
 * EnemyWavesStep of their own near the player and follow its counters as fighters are destroyed or
 * the step is cancelled.
 */
#include "engine/canvas/icons.h"
#include "game/activities/fights/boss/boss_fight_manager.h"
#include "game/activities/fights/boss/enemy_waves_step.h"
#include "game/activities/interactions/city_boss_interact_behavior.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

/// Icons share one texture, and differ by their place on it.
bool SameIcon(const Sprite& a, const Sprite& b) { return a.texture == b.texture && a.uv.min == b.uv.min; }

class CityBosses : public GameTest {
protected:
    /// The boss that the world has put on that tile.
    static CityBossInteractBehavior& BossOn(Int2 tile)
    {
        for (CityBossInteractBehavior* boss : FindAllInScene<CityBossInteractBehavior>()) {
            if (boss->tile && boss->tile->position == tile)
                return *boss;
        }
        throw std::runtime_error("no boss on that tile");
    }

    /// A wave step of its own, started, with one group of `count` in a line.
    EnemyWavesStep& Waves(int waves, int authored, int count)
    {
        const Vec3 near = GameManager::Player()->GetTransform().Position() + Vec3(0, 0, 3);
        Object& holder = Object::Create("Waves", nullptr);
        holder.SetPosition(near);
        auto& step = holder.Add<EnemyWavesStep>();
        // The number of waves asked for is kept apart from the number authored, so that a case can
        // let them disagree.
        step.m_nbrOfWaves = waves;
        for (int i = 0; i < authored; ++i) {
            step.m_waves.push_back({{{.shape = EnemySpawn::SpawnShape::LINE,
                                      .startTRS = holder.AddChild("A", near + Vec3(-2, 0, 0)),
                                      .endTRS = holder.AddChild("B", near + Vec3(2, 0, 0)),
                                      .nbrToSpawn = count}}});
        }
        Frames(1);
        step.StartStep();
        return step;
    }
};

TEST_F(CityBosses, EachCityShowsItsOwnBossAndAnUnknownOneKeepsNoModelAndItsIcons)
{
    Start("--unlock 0");
    CityBossInteractBehavior& brokelin = BossOn({1, 2});
    EXPECT_EQ(brokelin.m_bosses.size(), 1u);
    EXPECT_TRUE(SameIcon(brokelin.sprite, Icons::Get("gang_rat")));
    EXPECT_TRUE(SameIcon(brokelin.InteractEvent()->GetSpriteIcon(), Icons::Get("gang_rat")));
    EXPECT_TRUE(SameIcon(BossOn({1, 8}).sprite, Icons::Get("gang_shark")));

    CityBossInteractBehavior& stray = ApplicationManager::Assets().bossPrefab.Instantiate(nullptr, {0, 0, -2});
    // World 2 has no boss of its own. The index is set before the first frame, and the boss is
    // left without a model and with the crown icon.
    stray.SetWorldAndCityIndex(2, 0);
    Frames(1);
    EXPECT_TRUE(stray.m_bosses.empty());
    EXPECT_TRUE(SameIcon(stray.sprite, Icons::Get("crown")));
}

// Both bosses stand in the same world, each with his own fight manager and marker, so a challenge
// accepted from one must leave the other untouched.
TEST_F(CityBosses, OnlyTheBossWhoseChallengeIsAcceptedFightsAndHisMarkerGoes)
{
    Start("--unlock 0 --set idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis=1000");
    CityBossInteractBehavior& brokelin = BossOn({1, 2});
    CityBossInteractBehavior& newVork = BossOn({1, 8});
    brokelin.InteractEvent()->InteractBehaviour();
    Frames(1);
    EXPECT_TRUE(brokelin.m_bossFightManager->FightHasStarted());
    EXPECT_FALSE(brokelin.m_markerCanvas->IsActiveSelf());
    EXPECT_FALSE(newVork.m_bossFightManager->FightHasStarted());
    EXPECT_TRUE(newVork.m_markerCanvas->IsActiveSelf());
}

TEST_F(CityBosses, ABossMadeWithoutABubbleTakesOneWhenTheFightFirstSpeaks)
{
    Start("--unlock 0 --set idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis=1000");
    // The flag is cleared in the callback given to Instantiate, so that it is already off when the
    // boss runs his first frame.
    CityBossInteractBehavior& boss = ApplicationManager::Assets().bossPrefab.Instantiate(
        nullptr, [](CityBossInteractBehavior& made) { made.m_useBubble = false; });
    boss.SetWorldAndCityIndex(0, 0);
    Frames(1);
    EXPECT_FALSE(boss.m_interactBubble);
    boss.InteractEvent()->InteractBehaviour();
    RunFor(0.5);
    ASSERT_TRUE(boss.m_interactBubble);
    EXPECT_EQ(boss.m_interactBubble->GetText(), "Get him, boys!");
}

TEST_F(CityBosses, ABossWhoIsGoneIsNoLongerHisTilesInteraction)
{
    Start("--unlock 0");
    CityBossInteractBehavior& boss = BossOn({1, 2});
    // Taken while the boss lives, because he can't be asked for his tile once he is destroyed.
    Tile& tile = *boss.tile;
    const size_t linked = tile.m_linkedInteractBehaviours.size();
    ASSERT_GE(linked, 1u);
    EXPECT_EQ(tile.m_linkedInteractBehaviours.front().Get(), &boss);
    boss.GetObject().Destroy();
    Frames(1);
    // Exactly one link goes, and the tilemap then finds no interaction on that tile, rather than
    // one that leads to a gone boss.
    EXPECT_EQ(tile.m_linkedInteractBehaviours.size(), linked - 1);
    EXPECT_EQ(GameManager::CurrentTilemap()->GetInteractTransform(tile.position), nullptr);
}

TEST_F(CityBosses, WavesAreNoMoreThanAuthoredAndAFighterWhoIsGoneCountsAsBeaten)
{
    Start("--unlock 0 --set idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis=1000");
    // Three waves are asked for but one is authored, so the count is 1 and beating its two
    // fighters completes the step.
    EnemyWavesStep& step = Waves(3, 1, 2);
    EXPECT_EQ(step.WaveCount(), 1);
    EXPECT_EQ(step.FightersLeft(), 2u);
    EXPECT_FALSE(step.CheckIfStepCompleted());
    // Destroyed without a blow, so no death is reported. If the step waited for one, the fight
    // could never end.
    for (CharacterHealth* fighter : step.GetObject().FindAllInChildren<CharacterHealth>())
        fighter->GetObject().Destroy();
    Frames(1);
    EXPECT_TRUE(step.CheckIfStepCompleted());
    EXPECT_EQ(step.FightersLeft(), 0u);
}

TEST_F(CityBosses, AStepWithoutWavesOrWithAnEmptyOneIsDoneAtOnce)
{
    Start("--unlock 0 --set idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis=1000");
    // The first case asks for two waves and has none authored; the second has one wave whose group
    // numbers 0. No frame runs between the start and the checks, so neither may wait for an
    // update.
    for (const auto& [waves, authored, count] : {std::tuple{2, 0, 3}, std::tuple{1, 1, 0}}) {
        EnemyWavesStep& step = Waves(waves, authored, count);
        EXPECT_EQ(step.FightersLeft(), 0u);
        EXPECT_TRUE(step.CheckIfStepCompleted()) << waves << " " << authored << " " << count;
    }
}

TEST_F(CityBosses, ACancelledWaveTakesItsFightersAwayAndStartsAgainFromTheFirst)
{
    Start("--unlock 0 --set idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis=1000");
    EnemyWavesStep& step = Waves(2, 2, 1);
    std::vector<CharacterHealth*> fighters = step.GetObject().FindAllInChildren<CharacterHealth>();
    ASSERT_EQ(fighters.size(), 1u);
    fighters.front()->GetObject().Destroy();
    Frames(1);
    // The first wave is beaten, but a second is authored, so the step moves on to index 1 instead
    // of completing.
    EXPECT_FALSE(step.CheckIfStepCompleted());
    EXPECT_EQ(step.WaveIndex(), 1);
    step.CancelStep();
    // The index and the count are reset within CancelStep; the fighters' objects are looked for
    // only after another frame.
    EXPECT_EQ(step.WaveIndex(), 0);
    EXPECT_EQ(step.FightersLeft(), 0u);
    Frames(1);
    EXPECT_TRUE(step.GetObject().FindAllInChildren<CharacterHealth>().empty());
}

}  // namespace
}  // namespace Quillo
