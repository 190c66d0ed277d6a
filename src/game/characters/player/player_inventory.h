/*
 * Declares an Inventory that overrides the four currency calls and the creation hook and adds no
 * field, so code that takes an Inventory can work on these amounts.
 */
#pragma once

#include "game/world/currency/inventory.h"

namespace Quillo {

/// The saved amounts, seen as an inventory.
class PlayerInventory final : public Inventory {
public:
    void SetCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags) override;
    void AddCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags) override;
    void RemoveCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags) override;
    uint64_t GetCurrency(Currency::Type type) override;

private:
    void OnCreate() override;
};

}  // namespace Quillo
