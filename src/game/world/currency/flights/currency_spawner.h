#pragma once

#include "engine/base/curve.h"
#include "engine/motion/ease.h"
#include "game/world/currency/flights/world_piece.h"
#include "game/world/currency/following_utility.h"

namespace Quillo {

/// A piece that bursts out of a point: it falls and bounces while it slides away, and lies a moment.
class CurrencySpawner : public WorldPiece {
public:
    float m_waitTimeAfterAnimation = 0.25f;  ///< Seconds at rest.
    float m_distanceAnimationTime = 2;       ///< Seconds of the slide.
    float m_minDistance = 2;                 ///< Of the slide, in units.
    float m_maxDistance = 2;
    Ease m_distanceEase = Ease::OutCubic;
    float m_bounceAnimationTime = 1.5f;  ///< Seconds of the fall.
    float m_bounceMaxY = 1;              ///< Units above the point, from which it falls.
    bool m_useCurveForBounce = false;
    Ease m_bounceEase = Ease::OutBounce;
    Curve m_bounceCurve;  ///< The share of the fall that lies behind it.
    float m_spin = 0;     ///< Most degrees that a model turns either way while it slides.

    void Init(Currency currency, const FollowingUtility& spawnPoint, WorldLanding onSpawnDone);
    /// Where it is now.
    void Land();

private:
    Routine FlyCR();
    void Place();

    Vec2 m_randomDirection{};
    float m_distance = 0;
};

class CurrencySpawnerPool : public PiecePool<CurrencySpawner, CurrencySpawnerPool> {
public:
    static void Spawn(Currency::Type type, uint64_t amount, const FollowingUtility& position, WorldLanding onSpawnDone);
    static constexpr auto SpawnCurrencyOnce = Spawn;
    /// In several pieces, of which the first leaves inside the call.
    static RoutineHandle SpawnCurrency(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                                       WorldLanding onSpawnDone, PieceDeparture onUniqueSpawn = {});
};

}  // namespace Quillo
