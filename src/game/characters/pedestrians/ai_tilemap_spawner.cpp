/*
 * Keeps the number of passers-by in step with the number of unlocked tiles. OnUpdate recomputes
 * the target each frame and thins the crowd when it changes. Once the tilemap has loaded and a
 * delay has passed, it also drops the dead from m_aliveAIs and starts SpawnAIs while there is
 * room. That routine adds people one at a time, and isSpawningAis keeps a second one from running
 * beside it.
 */
#include "game/characters/pedestrians/ai_tilemap_spawner.h"

#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/scene/object.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/pedestrians/wander_ai.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {
namespace {

constexpr float kTilesPerPasserBy = 3.33f;
constexpr int kManyTiles = 40;
constexpr float kScatter = 2;
constexpr float kStartDelay = 1;

GameDatas& Datas() { return ApplicationManager::Datas(); }

}  // namespace

// The fraction is cut off: 3 tiles give nobody, 10 give 3 and 40 give 12.
int AITilemapSpawner::TargetFor(int unlockedTiles) { return int(float(unlockedTiles) / kTilesPerPasserBy); }

int AITilemapSpawner::UnlockedTiles() const { return SaturatingCast<int>(Datas().UnlockedTiles()); }

void AITilemapSpawner::OnCreate()
{
    // A map that is already loaded is handled at once, since its signal may have gone out before
    // this object could listen.
    if (m_tilemap && m_tilemap->Loaded())
        Init();
    else
        Tilemap::onTilemapLoaded.Add(this, &AITilemapSpawner::Init);
}

void AITilemapSpawner::Init() { StartRoutine(StartCR()); }

Routine AITilemapSpawner::StartCR()
{
    co_await Seconds(kStartDelay);
    // Both counts get the same value, so the start itself is not taken for a change of target.
    m_maxNbrOfAis = m_previousNbrOfAis = TargetFor(UnlockedTiles());
    isInit = true;
}

void AITilemapSpawner::OnUpdate()
{
    const int unlocked = UnlockedTiles();
    m_maxNbrOfAis = TargetFor(unlocked);
    if (m_maxNbrOfAis != m_previousNbrOfAis) {
        // A change in either direction removes part of the crowd, rounded down: half, or a third
        // above 40 tiles. With 50 tiles and 12 alive, 4 go.
        RemoveSomeAIs(AliveCount() / (unlocked > kManyTiles ? 3 : 2));
        m_previousNbrOfAis = m_maxNbrOfAis;
    }
    if (!isInit)
        return;
    const int required = ApplicationManager::Config().idleArcade.requiredNbrOfTilesUnlockBeforeSpawningAis;
    // The minimum number of tiles holds in the first world alone.
    if (Datas().currentWorldIndex() == 0 && unlocked < required)
        return;
    CheckForDeadAI();
    // This test and the exit of SpawnAIs both let the crowd pass the target by one: with a target
    // of 3, it fills up to 4.
    if (AliveCount() <= m_maxNbrOfAis && !isSpawningAis)
        StartRoutine(SpawnAIs());
}

void AITilemapSpawner::RemoveSomeAIs(int count)
{
    // Entries are not erased inside the loop, so the indices stay valid; CheckForDeadAI tidies the
    // list afterwards.
    for (int i = 0; i < std::min(count, AliveCount()); ++i) {
        if (m_aliveAIs[size_t(i)])
            m_aliveAIs[size_t(i)]->GetObject().Destroy();
    }
    CheckForDeadAI();
}

void AITilemapSpawner::CheckForDeadAI()
{
    std::erase_if(m_aliveAIs, [](const Handle<CharacterHealth>& ai) {
        if (ai && ai->isDead) {
            // The entry is erased in the same pass, so a dead wanderer is stopped here once.
            if (WanderAI* wanderer = ai->GetObject().FindInChildren<WanderAI>(Search::IncludeInactive))
                wanderer->StopWander();
        }
        return !ai || ai->isDead;
    });
}

Tile* AITilemapSpawner::GetRandomUnlockedTile() const
{
    std::vector<Tile*> open;
    for (const auto& [position, tile] : m_tilemap->tiles) {
        if (tile && tile->IsUnlocked() && !Contains(m_tilesToNotSpawnOn, tile))
            open.push_back(tile);
    }
    // Null when no tile is open, which ends the current round of spawning.
    return open.empty() ? nullptr : Random().Pick(open);
}

Routine AITilemapSpawner::SpawnAIs()
{
    isSpawningAis = true;
    while (true) {
        // The wait comes before each person, the first included, so a new round never adds anyone
        // at once.
        co_await Seconds(m_timeBeetweenTwoSpawns * 0.5f);
        const Vec2 scatter = Random().InUnitCircle() * kScatter;
        const Tile* tile = GetRandomUnlockedTile();
        // Leaving by break still clears isSpawningAis below, so OnUpdate can try again later.
        if (!tile || m_aiPrefabs.empty())
            break;
        // Up to 2 units from the tile's position, so that people on the same tile do not all stand
        // on one spot.
        const Vec3 place = TilemapUtilities::TilePosToWorldPos(tile->position) + Vec3(scatter.x, 0, scatter.y);
        Object& person = Random().Pick(m_aiPrefabs).Instantiate(&GetTransform(), place);
        if (WanderAI* wanderer = person.FindInChildren<WanderAI>(Search::IncludeInactive))
            wanderer->SetStartPos(place);
        if (CharacterSkin* skin = person.FindInChildren<CharacterSkin>(Search::IncludeInactive)) {
            skin->RandomizeAllAccessories(false);
            skin->RandomizeAccessoriesMaterial();
        }
        // Only a person with this component on the root object enters the list and counts towards
        // the target.
        if (CharacterHealth* health = person.Find<CharacterHealth>())
            m_aliveAIs.emplace_back(health);
        if (AliveCount() > m_maxNbrOfAis)
            break;
    }
    isSpawningAis = false;
}

}  // namespace Quillo
