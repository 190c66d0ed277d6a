#pragma once

#include "engine/base/curve.h"
#include "game/world/currency/flights/world_piece.h"
#include "game/world/currency/following_utility.h"

namespace Quillo {

/// A piece that flies in an arc to a point that may move.
class CurrencySender : public WorldPiece {
public:
    float m_animationTime = 0.5f;  ///< Seconds.
    float m_maxY = 1;              ///< Height of the arc, in units.
    Curve m_sendCurve;             ///< The share of that height along the way; 0 at both ends.
    Vec3 m_tumble{};               ///< Degrees that a model turns on its way.

    void Init(Currency currency, const FollowingUtility& spawnPoint, const FollowingUtility& targetPosition,
              WorldLanding onSpawnDone);
    /// At its target, however far it has come.
    void Land();

private:
    Routine FlyCR();
    void Place();

    FollowingUtility m_targetPosition;
};

class CurrencySenderPool : public PiecePool<CurrencySender, CurrencySenderPool> {
public:
    static void Spawn(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                      const FollowingUtility& targetPosition, WorldLanding onSpawnDone);
    static constexpr auto SpawnCurrencyOnce = Spawn;
    /// In several pieces, of which the first leaves inside the call.
    static RoutineHandle SpawnCurrency(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                                       const FollowingUtility& targetPosition, WorldLanding onSpawnDone,
                                       PieceDeparture onUniqueSpawn = {});
};

}  // namespace Quillo
