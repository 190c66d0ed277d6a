/*
 * Flies currency in an arc to a point that may move and reports it there. Spawn hands the amount
 * to a pooled piece or, when none can be shown, calls the landing callback at once at the target.
 * SpawnCurrency sends each part of a split through Spawn.
 */
#include "game/world/currency/flights/currency_sender.h"

namespace Quillo {

void CurrencySender::Init(Currency currency, const FollowingUtility& spawnPoint, const FollowingUtility& targetPosition,
                          WorldLanding onSpawnDone)
{
    m_targetPosition = targetPosition;
    // Board stops the piece's running routines, so the new flight has to start after it.
    Board(currency, spawnPoint.GetPosition(), std::move(onSpawnDone));
    StartRoutine(FlyCR());
}

Routine CurrencySender::FlyCR()
{
    co_await FlightCR(&m_transition, m_animationTime, [this] { Place(); });
    Land();
}

void CurrencySender::Place()
{
    const float t = FlightProgress(m_transition, m_animationTime);
    const float height = m_maxY * m_sendCurve.Evaluate(t);
    // The target is read anew each frame while the start stays fixed. Halfway, with a curve value
    // of 0.8 and `m_maxY` 1, the piece is 0.8 above the straight line.
    GetTransform().SetPosition(Lerp(m_startPos, m_targetPosition.GetPosition(), t) + kUp * height);
    Tumble(m_tumble * t);
}

void CurrencySender::Land()
{
    CurrencySenderPool::Arrive(*this, m_onSpawnDone, m_currency, m_targetPosition.GetPosition());
}

void CurrencySenderPool::Spawn(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                               const FollowingUtility& targetPosition, WorldLanding onSpawnDone)
{
    if (CurrencySender* piece = WorldPiece::AreShown() ? TakePiece() : nullptr)
        piece->Init({type, amount}, position, targetPosition, std::move(onSpawnDone));
    else
        onSpawnDone({type, amount}, targetPosition.GetPosition());
}

RoutineHandle CurrencySenderPool::SpawnCurrency(Currency::Type type, uint64_t amount, const FollowingUtility& position,
                                                const FollowingUtility& targetPosition, WorldLanding onSpawnDone,
                                                PieceDeparture onUniqueSpawn)
{
    return StartSplit(amount, std::move(onUniqueSpawn),
                      [=](uint64_t piece) { Spawn(type, piece, position, targetPosition, onSpawnDone); });
}

}  // namespace Quillo
