#pragma once

#include "engine/scene/time.h"
#include "game/core/containers/pool.h"
#include "game/world/currency/flights/air_traffic.h"

namespace Quillo {

/// Called with the amount of each piece of a split, just before it leaves.
using PieceDeparture = Callback<uint64_t>;

/// An amount that leaves in pieces as equal as they can be, the larger ones first.
class Split {
public:
    Split(uint64_t amount, int maxPieces, PieceDeparture onDeparture, std::function<void(uint64_t)> spawn)
        : m_amountLeft(amount),
          m_piecesLeft(std::min<uint64_t>(amount, std::max(maxPieces, 1))),
          m_onDeparture(std::move(onDeparture)),
          m_spawn(std::move(spawn))
    {
    }

    bool IsDone() const { return m_piecesLeft == 0; }

    void SendNext()
    {
        const uint64_t piece = m_amountLeft / m_piecesLeft + (m_amountLeft % m_piecesLeft != 0);
        m_amountLeft -= piece;
        --m_piecesLeft;
        m_onDeparture(piece);
        m_spawn(piece);
    }

    void SendAll()
    {
        while (!IsDone())
            SendNext();
    }

private:
    uint64_t m_amountLeft;
    uint64_t m_piecesLeft;
    PieceDeparture m_onDeparture;
    std::function<void(uint64_t)> m_spawn;
};

/// What the pools of flying pieces share. They are used through static functions, because an amount has to arrive
/// even where there is no pool or no piece to show it: it then lands inside the call.
template <class Piece, class Self>
class PiecePool : public Pool<Piece, Self> {
public:
    static constexpr int kDefaultMaxPieces = 10;

    int m_maxSpawnAtOnce = kDefaultMaxPieces;  ///< Most pieces of one split.
    float m_spawnInterval = 0.1f;              ///< Seconds between them; read at the first split.

    /// Ends a flight. The piece is back in the pool before its callback runs, which may do anything to the pool.
    template <class... Args>
    static void Arrive(Piece& piece, Callback<Args...> onSpawnDone, Args... args)
    {
        if (Self* pool = Self::Instance())
            pool->HideElement(&piece);
        onSpawnDone(args...);
    }

protected:
    /// Null when the amount has to land at once.
    static Piece* TakePiece()
    {
        PiecePool* pool = Working();
        return pool ? pool->GetElement(&pool->GetTransform()) : nullptr;
    }

    static RoutineHandle StartSplit(uint64_t amount, PieceDeparture onDeparture, std::function<void(uint64_t)> spawn)
    {
        PiecePool* pool = Working();
        const auto split = std::make_shared<Split>(amount, pool ? pool->m_maxSpawnAtOnce : kDefaultMaxPieces,
                                                   std::move(onDeparture), std::move(spawn));
        if (!pool) {
            split->SendAll();
            return {};
        }
        std::erase_if(pool->m_splits, [](const auto& each) { return each->IsDone(); });
        pool->m_splits.push_back(split);
        return pool->StartRoutine(pool->SplitCR(split));
    }

    void OnRegistered() override
    {
        Pool<Piece, Self>::OnRegistered();
        AirTraffic::onSettle.Add(this, &PiecePool::Settle);
    }

private:
    static PiecePool* Working()
    {
        PiecePool* pool = Self::Instance();
        return pool && pool->GetObject().IsActive() && !AirTraffic::IsSettling() ? pool : nullptr;
    }

    Routine SplitCR(std::shared_ptr<Split> split)
    {
        if (!m_waitForSeconds)
            m_waitForSeconds = Seconds(m_spawnInterval);
        while (!split->IsDone()) {
            split->SendNext();
            co_await *m_waitForSeconds;
        }
    }

    void Settle()
    {
        for (const Handle<Piece>& piece : std::vector(this->ActiveElements())) {
            if (this->IsHandedOut(piece))
                piece->Land();
        }
        for (const std::shared_ptr<Split>& split : std::exchange(m_splits, {}))
            split->SendAll();
    }

    std::optional<Wait> m_waitForSeconds;
    std::vector<std::shared_ptr<Split>> m_splits;
};

/// How far a flight has come, in 0..1. One that takes no time is over.
constexpr float FlightProgress(float seconds, float duration) { return duration > 0 ? Clamp01(seconds / duration) : 1; }

/// Places a piece now and then once a frame, adding up the seconds that it has flown, until they reach `duration`.
inline Routine FlightCR(float* flown, float duration, std::function<void()> place)
{
    place();
    co_await NextFrame();
    while (*flown < duration) {
        *flown += Time::Delta();
        place();
        co_await NextFrame();
    }
}

}  // namespace Quillo
