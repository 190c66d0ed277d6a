#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "game/presentation/camera/camera_target.h"
#include "game/world/currency/currency.h"
#include "game/world/currency/incremental_spend.h"

namespace Quillo {

class UnlockConditionDisplay;

enum class CurrencyUnlockerType {
    Pay,         ///< Takes a currency.
    Goal,        ///< Shows the way to a count.
    ComingSoon,  ///< Only shows a message.
};

/// The pad of a locked tile. Its trigger reaches into the four neighbours; while the player stands there it takes
/// his money, faster and faster, and the camera leans towards it.
class CurrencyTileUnlocker final : public Component, public TriggerListener {
public:
    enum class UnlockState { Waiting, Unlocking, Unlocked };

    Handle<UnlockConditionDisplay> m_unlockDisplay;

    Event<uint64_t> onCurrencyRemainingUpdated;  ///< With every new amount and every new goal.
    Event<> onTileUnlocked;                      ///< The pad is complete.
    static inline StaticEvent<Int2> onPlayerTileUnlocked;

    void Init(uint64_t currentAmount, Currency::Type currency, CurrencyUnlockerType type, uint64_t goal);

    CurrencyUnlockerType GetCurrencyUnlockerType() const { return m_currencyUnlockerType; }
    UnlockState UnlockStatus() const { return m_unlockStatus; }

    /// What the sign shows: the count so far, or what is left to pay once the money in the air has landed.
    uint64_t CurrentAmount() const { return m_currentAmount; }
    void SetCurrentAmount(uint64_t amount);
    uint64_t TotalCurrencyGoal() const { return m_totalCurrencyGoal; }
    void SetTotalCurrencyGoal(uint64_t goal);
    /// What has not yet been taken from the player.
    uint64_t TotalCurrencyRemainingToUnlock() const { return m_totalCurrencyRemainingToUnlock; }

    void RefreshUnlockDisplayText();
    /// Side by side: neither a diagonal tile nor the pad's own.
    bool IsNextToPosition(Int2 position) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { EndStay(); }

    void EndStay();
    void SetTriggered(bool triggered);
    void Complete();
    uint64_t Held() const;

    /// Whether the player is next to the pad; the camera is told.
    bool LeanIfPlayerIsNear();
    Routine StayCR();
    Routine PaymentStepCR();
    void Pay(uint64_t amount);
    void OnPaymentLanded(uint64_t amount);

    CurrencyUnlockerType m_currencyUnlockerType = CurrencyUnlockerType::Pay;
    Currency::Type m_currencyTypeToUse = Currency::Type::Soft;
    Int2 m_tilePosition;
    CameraTarget m_cameraTarget;
    IncrementalSpend m_incrementalSpend;
    uint64_t m_currentAmount = 0;
    uint64_t m_totalCurrencyGoal = 0;
    uint64_t m_totalCurrencyRemainingToUnlock = 0;
    UnlockState m_unlockStatus = UnlockState::Waiting;
    RoutineHandle m_stay;
    bool m_isTriggered = false;
};

}  // namespace Quillo
