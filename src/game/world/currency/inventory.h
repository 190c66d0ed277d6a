#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/world/currency/currencies_saves.h"

namespace Quillo {

/// What a character or a warehouse holds. Amounts stop at 0 and at their limit, and nothing here fails.
class Inventory : public Component {
public:
    enum class LimitType { NoLimit, CustomLimitPerCurrency, GlobalLimitPerCurrency };

    LimitType m_limit = LimitType::NoLimit;
    uint64_t m_globalLimit = 10;              ///< Of every currency, under GlobalLimitPerCurrency.
    std::vector<Currency> m_currenciesLimit;  ///< Under CustomLimitPerCurrency.

    /// With the new amount. One change may raise it more than once.
    Event<Currency::Type, uint64_t> onCurrencyChange;
    /// The limits in force, filled at the start. A currency without an entry has none.
    Dictionary<Currency::Type, uint64_t> currenciesLimit;

    LimitType GetLimitType() const { return m_limit; }

    virtual void SetCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags);
    virtual void AddCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags);
    virtual void RemoveCurrency(Currency::Type type, uint64_t value, FeedbackFlags feedbackFlags);
    /// Gives a currency that has no entry one of 0.
    virtual uint64_t GetCurrency(Currency::Type type);

    bool IsEmpty(Currency::Type currency) { return GetCurrency(currency) == 0; }
    bool HasReachLimit(Currency::Type currency);

    // Of at least one, or else of all, of the currencies that have a limit. Always false under NoLimit.
    bool IsEmpty(bool atLeastOne);
    bool HasReachLimit(bool atLeastOne);

    /// Leaves what is held as it is.
    void SetLimit(Currency::Type currency, uint64_t limit) { currenciesLimit[currency] = limit; }
    /// Cuts what is held down to the limit. The answer is always false.
    bool FixLimit(Currency::Type currencyTypeToSet);

    /// Shares the dictionary from now on, so that a saved record follows the stock. Null is ignored.
    void LoadInventory(std::shared_ptr<CurrenciesSaves> loadedInventory);
    const std::shared_ptr<CurrenciesSaves>& GetSaveDictionary() const { return m_inventory; }

protected:
    void OnStart() override;

private:
    void Store(Currency::Type type, uint64_t amount);
    bool HoldsForLimited(bool atLeastOne, bool (Inventory::*question)(Currency::Type));

    std::shared_ptr<CurrenciesSaves> m_inventory = std::make_shared<CurrenciesSaves>();
};

}  // namespace Quillo
