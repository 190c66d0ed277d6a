#pragma once

#include "engine/base/containers.h"
#include "game/ui/displays/world_display.h"
#include "game/world/currency/currency.h"

#include <span>

namespace Quillo::UI {

/// The gauge of one currency in a warehouse.
class WarehouseCurrencyDisplay final : public Component {
public:
    Handle<Label> m_displayText;
    Handle<Image> m_currencyOutlineImage;
    Handle<Image> m_currencyImage;
    Handle<Image> m_fillImage;

    void Init(Currency::Type type);
    void UpdateCurrency(bool hasWorker, uint64_t amount, uint64_t limit);

private:
    Tween m_fillTween;
};

/// What a warehouse holds, a row for each currency.
class WarehouseDisplay final : public BubbleDisplay<WarehouseDisplay> {
public:
    std::vector<Handle<WarehouseCurrencyDisplay>> warehouseCurrencyDisplays;

    /// Row i serves the i-th of the currencies that the warehouse accepts. Leaves it shown or hidden as it is.
    void Init(std::span<const Currency::Type> acceptedCurrencies, Transform* target);
    /// Ignored for a currency that has no row.
    void UpdateCurrency(Currency::Type type, bool hasWorker, uint64_t amount, uint64_t limit);

private:
    Dictionary<Currency::Type, Handle<WarehouseCurrencyDisplay>> warehouseCurrencyDisplayDictionary;
};

class WarehouseDisplayPool final : public DisplayPool<WarehouseDisplay, WarehouseDisplayPool> {};

}  // namespace Quillo::UI
