/*
 * Posts a group of gang fighters on one tile and replaces it after it falls. Init works out the
 * city and world, then WaitThenSpawnCR waits, spawns the group and raises the two flags that let
 * OnUpdate watch it. Once no fighter is left alive, OnUpdate lowers m_areAIsStillAlive and starts
 * the same routine again. A claimed city ends the cycle through DisbandForGood, and a boss duel
 * clears the tile through KillCurrentAis.
 */
#include "game/activities/fights/ai_tile_spawner.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "game/activities/fights/boss/beat_boss_step.h"
#include "game/characters/combat/character_attack.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/player/player_character.h"
#include "game/characters/skins/cloth_selector.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/health_bar.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {
namespace {

constexpr float kGroupRadius = 2;
constexpr int kTiers = 4;
// Tiers are added to this number, so the gangs must follow one another in HealthType in tier
// order.
constexpr int kFirstGangHealth = int(HealthType::BROKELIN_GANG);

}  // namespace

int AITileSpawner::GangTier(int worldIndex, int cityIndex)
{
    // Two worlds of two cities are known: world 0, city 1 gives 1 and world 1, city 0 gives 2.
    // World 2 or a negative index gives 0.
    const bool known = worldIndex >= 0 && worldIndex < 2 && cityIndex >= 0 && cityIndex < 2;
    return known ? std::min(worldIndex * 2 + cityIndex, kTiers - 1) : 0;
}

void AITileSpawner::Init(Int2 tileCoord)
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    const Tile* tile = tilemap ? tilemap->FindTile(tileCoord) : nullptr;
    const TileZoneInfos* city = tile ? TryAt(tile->zoneInfos, kCityLayer) : nullptr;
    // A tile outside every city counts as the first city's.
    m_cityIndex = city ? std::max(city->zoneIndex, 0) : 0;
    m_worldIndex = ApplicationManager::Datas().currentWorldIndex();
    if (CityIsClaimed())
        return;
    m_tileToSpawnPos = tileCoord;
    // The tile may still be hidden; the wait begins when it shows.
    m_waitPending = true;
    // If the component is not live yet, OnStart picks the wait up later.
    if (IsLive())
        OnStart();
}

void AITileSpawner::OnCreate() { BeatBossStep::setBeatBossStepAction.Add(this, &AITileSpawner::KillCurrentAis); }

void AITileSpawner::OnStart()
{
    // Lowering the flag while reading it starts the wait once, whether Init or the engine makes
    // the call.
    if (std::exchange(m_waitPending, false))
        StartRoutine(WaitThenSpawnCR());
}

bool AITileSpawner::CityIsClaimed() const
{
    return ApplicationManager::Datas().IsCityClaimed(m_worldIndex, m_cityIndex);
}

Routine AITileSpawner::WaitThenSpawnCR()
{
    const GameConfig::IdleArcade& tuning = ApplicationManager::Config().idleArcade;
    co_await Seconds(float(tuning.cooldownBeforeRespawningAI));
    const int tier = GangTier(m_worldIndex, m_cityIndex);
    for (int i = 0; i < tuning.nbrFightingAIPerTile; ++i)
        SpawnFighter(tier);
    // Raised after the whole group has spawned. During the wait OnUpdate must stay idle, or it
    // would take the empty list for a fallen group and start a second wait.
    m_isInit = true;
    m_areAIsStillAlive = true;
}

void AITileSpawner::SpawnFighter(int tier)
{
    const GameAssets& assets = ApplicationManager::Assets();
    if (assets.AIFighters.empty()) {
        Log::Error("There is no gang fighter to send to tile {} {}", m_tileToSpawnPos.x, m_tileToSpawnPos.y);
        return;
    }
    const Template<>& fighter = Random().Pick(assets.AIFighters);
    const auto drawn = Random().Range(0, 2) == 0 ? AIAttack::AttackType::Range : AIAttack::AttackType::Melee;

    const Vec3 center = TilemapUtilities::TilePosToWorldPos(m_tileToSpawnPos);
    const Vec2 direction = Normalized(Random().InUnitCircle());
    // Normalizing puts the fighter on the ring instead of somewhere inside it: a direction of
    // (0.6, 0.8) lands 1.2 and 1.6 away from the centre.
    const Vec3 position = center + Vec3(direction.x, 0, direction.y) * kGroupRadius;
    const Tile* tile = GameManager::CurrentTilemap()->FindTile(m_tileToSpawnPos);
    Object& object = fighter.Instantiate(tile ? &tile->GetTransform() : &GetTransform(), position);

    if (AIAttack* attack = object.FindInChildren<AIAttack>(Search::IncludeInactive)) {
        // Forced melee wins over forced range, and the random draw counts when neither is set.
        attack->SetCurrentAttackType(forceMeleeAttack  ? AIAttack::AttackType::Melee
                                     : forceRangettack ? AIAttack::AttackType::Range
                                                       : drawn);
    }
    if (ClothSelector* clothes = object.FindInChildren<ClothSelector>(Search::IncludeInactive)) {
        if (const Material* outfit = TryAt(assets.AIFightersMats, tier))
            clothes->ChangeCharacterColors(*outfit);
        else
            Log::Error("Gang tier {} has no outfit", tier);
    }
    if (CharacterHealth* health = object.FindInChildren<CharacterHealth>(Search::IncludeInactive)) {
        health->healthType = HealthType(tier + kFirstGangHealth);
        // The group is tracked through this component, so a fighter without one would be neither
        // counted as alive nor taken away later.
        m_currentAIs.emplace_back(health);
    }
}

void AITileSpawner::OnUpdate()
{
    if (!m_isInit || !m_areAIsStillAlive)
        return;
    if (CityIsClaimed())
        return DisbandForGood();
    // Has to come before the test below, which dereferences each handle that remains.
    EraseDead(m_currentAIs);
    if (std::ranges::any_of(m_currentAIs, [](const Handle<CharacterHealth>& ai) { return ai->IsAlive(); }))
        return;
    // No new group is prepared during a duel. The list and flags stay as they are, so the question
    // comes up again on the next update.
    if (GameManager::Player() && GameManager::Player()->IsBossFighting)
        return;
    m_currentAIs.clear();
    m_areAIsStillAlive = false;
    StartRoutine(WaitThenSpawnCR());
}

void AITileSpawner::DisbandForGood()
{
    for (auto ai = m_currentAIs.rbegin(); ai != m_currentAIs.rend(); ++ai) {
        if (!*ai)
            continue;
        // A living fighter still has its health bar, which goes back to the pool before the
        // fighter is destroyed.
        if ((*ai)->IsAlive())
            HealthBarDisplayPool::PutBack((*ai)->GetHealthBar());
        (*ai)->GetObject().Destroy();
    }
    m_currentAIs.clear();
    // With this off OnUpdate returns at once, so nothing more spawns unless a new wait is started.
    m_isInit = false;
    StopAllRoutines();
}

void AITileSpawner::KillCurrentAis()
{
    StopAllRoutines();
    for (auto ai = m_currentAIs.rbegin(); ai != m_currentAIs.rend(); ++ai) {
        if (*ai)
            (*ai)->GetObject().Destroy();
    }
    // The flags are left alone: for a group that was standing, OnUpdate finds the list empty and
    // begins a new wait once IsBossFighting is off.
    m_currentAIs.clear();
}

}  // namespace Quillo
