/*
 * Throws currency out of a point in a random level direction, lets it drop and rest, then reports
 * it where it lies. Slide and fall share one clock but have their own durations. When no piece can
 * be shown, the callback runs at once at the spawn point.
 */
#include "game/world/currency/flights/currency_spawner.h"

#include "engine/base/random.h"

namespace Quillo {

void CurrencySpawner::Init(Currency currency, const FollowingUtility& spawnPoint, WorldLanding onSpawnDone)
{
    Board(currency, spawnPoint.GetPosition(), std::move(onSpawnDone));
    m_distance = Random().Range(m_minDistance, m_maxDistance);
    m_randomDirection = Normalized(Vec2{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)});
    StartRoutine(FlyCR());
}

Routine CurrencySpawner::FlyCR()
{
    // The longer motion sets the length of the flight. With 2 s of slide and 1.5 s of fall, the
    // fall stays complete for the last half second.
    co_await FlightCR(&m_transition, std::max(m_distanceAnimationTime, m_bounceAnimationTime), [this] { Place(); });
    if (m_waitTimeAfterAnimation > 0)
        co_await Seconds(m_waitTimeAfterAnimation);
    Land();
}

void CurrencySpawner::Place()
{
    const float slid = Eased(m_distanceEase, FlightProgress(m_transition, m_distanceAnimationTime));
    const float fallTime = FlightProgress(m_transition, m_bounceAnimationTime);
    // 0 is the top and 1 the ground: at 0.25 with `m_bounceMaxY` 1 the piece is 0.75 above its
    // start.
    const float fallen = m_useCurveForBounce ? m_bounceCurve.Evaluate(fallTime) : Eased(m_bounceEase, fallTime);
    const Vec2 slide = m_randomDirection * (m_distance * slid);
    GetTransform().SetPosition(m_startPos + Vec3(slide.x, (1 - fallen) * m_bounceMaxY, slide.y));
    // The sideways part of the direction sets the sense and size of the turn: `m_spin` 90 and x
    // -0.5 end at -45 degrees.
    Tumble(kUp * (m_spin * m_randomDirection.x * slid));
}

void CurrencySpawner::Land()
{
    CurrencySpawnerPool::Arrive(*this, m_onSpawnDone, m_currency, GetTransform().Position());
}

void CurrencySpawnerPool::Spawn(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                                WorldLanding onSpawnDone)
{
    if (CurrencySpawner* piece = WorldPiece::AreShown() ? TakePiece() : nullptr)
        piece->Init({type, amount}, position, std::move(onSpawnDone));
    else
        onSpawnDone({type, amount}, position.GetPosition());
}

RoutineHandle CurrencySpawnerPool::SpawnCurrency(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                                                 WorldLanding onSpawnDone, PieceDeparture onUniqueSpawn)
{
    return StartSplit(amount, std::move(onUniqueSpawn),
                      [=](uint64_t piece) { Spawn(type, piece, position, onSpawnDone); });
}

}  // namespace Quillo
