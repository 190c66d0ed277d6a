#pragma once

#include "engine/motion/ease.h"
#include "game/world/currency/currency.h"
#include "game/world/currency/flights/piece_pool.h"
#include "game/world/currency/following_utility.h"

namespace Quillo {

class Image;

/// Called with what has arrived.
using ScreenLanding = Callback<Currency>;

/// An icon that flies over the screen from a point of the world to its currency's counter in the top bar, or the
/// other way when it is being spent.
class CurrencyUISpawner : public Component, public IPooledElement {
public:
    Handle<Image> m_image;
    float m_animationTime = 1;  ///< Seconds.
    Ease m_animationEaseToUI = Ease::InSine;
    Ease m_animationEaseFromUI = Ease::OutSine;

    /// Of the icon of that currency's counter; none without a counter.
    static std::optional<Vec2> GetCurrencyUIPosition(Currency::Type currencyType);

    void Init(Currency currency, const FollowingUtility& worldTarget, bool isSpending, ScreenLanding onSpawnDone);
    void Land();

    void OnElementWasTakenFromPool() override {}
    void OnElementWasPutInPool() override {}

private:
    Routine FlyCR();
    void Place();

    Currency m_currency;
    FollowingUtility m_targetPosition;
    bool m_isSpending = false;
    float m_transition = 0;  ///< Seconds flown.
    Vec2 m_position{};       ///< On its straight way, before it bows out.
    Vec2 m_worldOnScreen{};  ///< Where its point of the world was last seen.
    Vec2 m_randomOffset{};   ///< How far it bows out in the middle of its way.
    ScreenLanding m_onSpawnDone;
};

class CurrencyUISpawnerPool : public PiecePool<CurrencyUISpawner, CurrencyUISpawnerPool> {
public:
    /// A currency without a counter lands at once.
    static void Spawn(Currency::Type type, uint64_t amount, const FollowingUtility& position, bool isSpending,
                      ScreenLanding onSpawnDone);
    static constexpr auto SpawnCurrencyOnce = Spawn;
    /// In several pieces, of which the first leaves inside the call.
    static RoutineHandle SpawnCurrency(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                                       bool isSpending, ScreenLanding onSpawnDone, PieceDeparture onUniqueSpawn = {});
};

}  // namespace Quillo
