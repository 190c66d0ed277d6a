/*
 * Spawns waves of gang fighters and reports the step complete once the last wave is beaten.
 * StartStep brings in the current wave, and CheckIfStepCompleted, polled by the fight's manager,
 * marks and prunes the fighters and starts the next wave when the list is empty.
 * m_currentWaveEnemies is the sole measure of progress, so a fighter has to be entered there to
 * hold a wave open. Cancelling or destroying the step removes the fighters it still tracks.
 */
#include "game/activities/fights/boss/enemy_waves_step.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "game/activities/fights/ai_tile_spawner.h"
#include "game/characters/combat/character_attack.h"
#include "game/characters/fighters/killable_character_health.h"
#include "game/characters/fighters/killable_character_movement.h"
#include "game/characters/skins/cloth_selector.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/ui/arrows/indicator_arrow_3d.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/displays/health_bar.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

using ArrowType = IndicatorArrowManager::ArrowType;

/// The gang tier of the city that the player stands in; a place outside every city counts as the first.
int TierOfPlayersCity()
{
    const GameDatas& datas = ApplicationManager::Datas();
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    // A missing tilemap, a missing tile or a tile without a city layer each lead to tier 0.
    const Tile* tile = tilemap ? tilemap->FindTile(datas.playerTilePosition()) : nullptr;
    const TileZoneInfos* city = tile ? TryAt(tile->zoneInfos, kCityLayer) : nullptr;
    return city ? AITileSpawner::GangTier(datas.currentWorldIndex(), city->zoneIndex) : 0;
}

}  // namespace

Vec3 EnemySpawn::HalfCirclePoint(Vec3 a, Vec3 b, int i, int count)
{
    const Vec3 centre = (a + b) / 2.0f;
    const float radius = Length(b - a) / 2;
    // Two ends in one place make no way to face: the circle shrinks to its centre anyway.
    const Quat orientation = a == b ? kNoRotation : LookRotation(b - a);
    // Dividing by count + 1 leaves both ends free. With a at the origin, b at z = 4 and three
    // fighters, the centre is z = 2, the radius 2 and the angles 45, 90 and 135 degrees. Fighter 2
    // stands at (2, 0, 2), and fighter 1, at about (1.41, 0, 3.41), is the one nearest to b.
    const float angle = float(i) * kPi / float(count + 1);
    return centre + orientation * Vec3(radius * std::sin(angle), 0, radius * std::cos(angle));
}

Vec3 EnemySpawn::LinePoint(Vec3 a, Vec3 b, int i, int count)
{
    // With x running from 0 to 8 and four fighters, they stand at 2, 4, 6 and 8, so a itself stays
    // empty. The count must not be zero, which StartWave ensures by calling this from inside its
    // loop over the fighters.
    const float share = float(i) / float(count);
    return {a.x + (b.x - a.x) * share, 0, a.z + (b.z - a.z) * share};
}

// Five waves asked for with three authored gives 3, and a negative setting gives 0. This bound is
// what keeps the index into m_waves valid.
int EnemyWavesStep::WaveCount() const { return std::max(0, std::min(m_nbrOfWaves, int(m_waves.size()))); }

void EnemyWavesStep::StartStep()
{
    BossFightStep::StartStep();
    StartWave(m_currentWaveIndex);
}

void EnemyWavesStep::StartWave(int index)
{
    // With no waves to fight nothing spawns here, and the next completion check finds an empty
    // list and ends the step.
    if (index >= WaveCount())
        return;
    const int tier = TierOfPlayersCity();
    for (const EnemySpawn& spawn : m_waves[size_t(index)].m_enemySpawns) {
        // The faulty group is skipped and the rest of the wave still comes.
        if (!spawn.startTRS || !spawn.endTRS) {
            Log::Error("{} has a group without its two ends", GetObject().Path());
            continue;
        }
        const Vec3 a = spawn.startTRS->Position();
        const Vec3 b = spawn.endTRS->Position();
        for (int i = 1; i <= spawn.nbrToSpawn; ++i) {
            const bool halfCircle = spawn.shape == EnemySpawn::SpawnShape::HALF_CIRCLE;
            Spawn(halfCircle ? EnemySpawn::HalfCirclePoint(a, b, i, spawn.nbrToSpawn)
                             : EnemySpawn::LinePoint(a, b, i, spawn.nbrToSpawn),
                  tier);
        }
    }
}

void EnemyWavesStep::Spawn(Vec3 position, int tier)
{
    const GameAssets& assets = ApplicationManager::Assets();
    if (assets.AIFighters.empty()) {
        Log::Error("There is no gang fighter for the boss's waves");
        return;
    }
    Object& object = Random().Pick(assets.AIFighters).Instantiate(&GetTransform(), position);
    if (AIAttack* attack = object.FindInChildren<AIAttack>(Search::IncludeInactive))
        attack->SetCurrentAttackType(AIAttack::AttackType::Melee);
    if (ClothSelector* clothes = object.FindInChildren<ClothSelector>(Search::IncludeInactive)) {
        if (const Material* outfit = TryAt(assets.AIFightersMats, tier))
            clothes->ChangeCharacterColors(*outfit);
        else
            Log::Error("Gang tier {} has no outfit", tier);
    }
    // Progress is judged by the health component. A fighter without one could not be tracked, so
    // he is destroyed rather than left standing about outside the count.
    auto* health = object.FindInChildren<KillableCharacterHealth>(Search::IncludeInactive);
    if (!health) {
        Log::Error("The gang fighter {} cannot be hurt", object.Path());
        object.Destroy();
        return;
    }
    health->giveSoftCurrencyOnDeath = false;
    // A fighter who loses the player, who died or went away, waits about his place in the formation; strolling on
    // from wherever he stood, he could drift out of sight of the arena and hold the wave open for ever.
    if (auto* movement = object.FindInChildren<KillableCharacterMovement>(Search::IncludeInactive))
        movement->m_post = position;
    m_currentWaveEnemies.push_back({.health = *health});
}

bool EnemyWavesStep::CheckIfStepCompleted()
{
    // After a cancel the list is empty as well. Without this test that would pass for a beaten
    // wave and bring in the next one.
    if (!m_hasStarted)
        return false;
    // Pointing out comes before pruning, so when the marked fighter falls, his arrow goes in this
    // check and the new first fighter gets one in the next.
    PointOutFewLeft();
    DropTheDead();
    if (!m_currentWaveEnemies.empty())
        return false;
    // The index moves on once per emptied wave. A wave that spawned nobody is therefore passed at
    // the following check instead of blocking the fight.
    ++m_currentWaveIndex;
    if (m_currentWaveIndex >= WaveCount())
        return true;
    StartWave(m_currentWaveIndex);
    return false;
}

void EnemyWavesStep::PointOutFewLeft()
{
    if (m_currentWaveEnemies.empty() || m_currentWaveEnemies.size() > kFewLeft)
        return;
    Fighter& first = m_currentWaveEnemies.front();
    IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get();
    // This runs at every check, so an arrow that already exists must stop a second one from being
    // made for the same fighter.
    if (first.arrow || !first.health || !arrows)
        return;
    first.arrow = arrows->CreateArrow(ArrowType::AROUND_PLAYER, &first.health->GetTransform(), false);
    if (first.arrow)
        first.arrow->showOnlyAround = true;
}

void EnemyWavesStep::DropTheDead()
{
    IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get();
    std::erase_if(m_currentWaveEnemies, [&](Fighter& fighter) {
        // One who is gone counts as beaten.
        if (fighter.health && !fighter.health->isDead)
            return false;
        // The arrow is a separate object that belongs to the arrow manager, so it is handed back
        // before its entry and the handle to it are dropped.
        if (fighter.arrow && arrows)
            arrows->DestroyArrow(*fighter.arrow);
        return true;
    });
}

void EnemyWavesStep::CancelStep()
{
    // The base class lowers m_hasStarted and restores the camera. The index returns to 0 so that a
    // restarted fight begins with the first wave.
    BossFightStep::CancelStep();
    ClearFighters();
    m_currentWaveIndex = 0;
}

void EnemyWavesStep::ClearFighters()
{
    IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get();
    for (auto fighter = m_currentWaveEnemies.rbegin(); fighter != m_currentWaveEnemies.rend(); ++fighter) {
        if (fighter->arrow && arrows)
            arrows->DestroyArrow(*fighter->arrow);
        if (fighter->health) {
            // The health bar returns to its pool first, while the fighter still exists to give it
            // up.
            HealthBarDisplayPool::PutBack(fighter->health->GetHealthBar());
            fighter->health->GetObject().Destroy();
        }
    }
    m_currentWaveEnemies.clear();
}

}  // namespace Quillo
