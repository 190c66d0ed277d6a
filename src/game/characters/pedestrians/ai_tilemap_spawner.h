#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace Quillo {

class CharacterHealth;
class Tile;
class Tilemap;

/// Fills the open city with passers-by, one a second, in proportion to its unlocked tiles; whenever that proportion
/// changes it sends some of the oldest away.
class AITilemapSpawner final : public Component {
public:
    Handle<Tilemap> m_tilemap;
    std::vector<Template<>> m_aiPrefabs;  ///< One is drawn for each passer-by.
    float m_timeBeetweenTwoSpawns = 2;    ///< Seconds; a spawn waits half of it.
    std::vector<Handle<Tile>> m_tilesToNotSpawnOn;

    /// For so many unlocked tiles; the crowd settles one above it.
    static int TargetFor(int unlockedTiles);
    int AliveCount() const { return int(m_aliveAIs.size()); }
    bool IsSpawning() const { return isSpawningAis; }

    /// Sends the oldest away.
    void RemoveSomeAIs(int count);
    /// Forgets those who are gone or dead.
    void CheckForDeadAI();
    /// Null when no open tile may take one.
    Tile* GetRandomUnlockedTile() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Init();
    Routine StartCR();
    Routine SpawnAIs();
    int UnlockedTiles() const;

    std::vector<Handle<CharacterHealth>> m_aliveAIs;
    int m_maxNbrOfAis = 0;
    int m_previousNbrOfAis = 0;
    bool isInit = false;
    bool isSpawningAis = false;
};

}  // namespace Quillo
