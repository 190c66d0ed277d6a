#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class CharacterHealth;

/// Keeps a rival gang's fighters on a tile of a city that the player has not claimed: a group comes a while after the
/// tile is set up and again a while after the last of it has fallen, until the city is claimed.
class AITileSpawner final : public Component {
public:
    bool forceMeleeAttack = false;
    bool forceRangettack = false;  ///< When melee is not forced.

    /// For the tile at those coordinates of the current world. Nothing happens in a claimed city.
    void Init(Int2 tileCoord);
    /// Takes the group away and any wait with it: a boss duel wants the streets clear.
    void KillCurrentAis();

    /// The tier of a world's city, from 0 to 3; any other place counts as the first.
    static int GangTier(int worldIndex, int cityIndex);
    const std::vector<Handle<CharacterHealth>>& CurrentAIs() const { return m_currentAIs; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool CityIsClaimed() const;
    void DisbandForGood();
    Routine WaitThenSpawnCR();
    void SpawnFighter(int tier);

    Int2 m_tileToSpawnPos;
    std::vector<Handle<CharacterHealth>> m_currentAIs;
    bool m_areAIsStillAlive = false;
    bool m_isInit = false;
    bool m_waitPending = false;
    int m_cityIndex = 0;
    int m_worldIndex = 0;
};

}  // namespace Quillo
