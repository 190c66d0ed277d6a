/*
 * Assigns a warehouse's currencies to a fixed set of rows and updates their counts and gauges.
 * Init() rebuilds the dictionary through which UpdateCurrency() finds its row, so it has to come
 * first.
 */
#include "game/ui/displays/warehouse_display.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/ui/displays/currency_icon.h"

#include <fmt/format.h>

namespace Quillo::UI {
namespace {

constexpr float kFillTime = 0.3f;

}  // namespace

void WarehouseCurrencyDisplay::Init(Currency::Type type)
{
    ShowCurrencyIcon(type, *m_currencyImage, m_currencyOutlineImage);
}

void WarehouseCurrencyDisplay::UpdateCurrency(bool hasWorker, uint64_t amount, uint64_t limit)
{
    // Ended in both cases, since a tween still running would refill the gauge after it was set to
    // 0.
    m_fillTween.Kill();
    if (hasWorker) {
        m_displayText->SetText(fmt::format("{}/{}", amount, limit));
        m_fillTween = Tweens::Fill(m_fillImage, ShareOf(float(amount), float(limit)), kFillTime);
    } else {
        m_displayText->SetText("No Worker");
        m_fillImage->m_fill = 0;
    }
}

void WarehouseDisplay::Init(std::span<const Currency::Type> acceptedCurrencies, Transform* target)
{
    m_uiFollower->Follow(target);
    // Old entries would still send updates to rows that may now serve another currency.
    warehouseCurrencyDisplayDictionary.Clear();

    for (size_t i = 0; i < warehouseCurrencyDisplays.size(); ++i) {
        WarehouseCurrencyDisplay& row = *warehouseCurrencyDisplays[i];
        const Currency::Type* type = TryAt(acceptedCurrencies, i);
        // A row is used only if the list reaches it and Add() accepts its type; with two
        // currencies and three rows, the third is switched off.
        const bool isUsed = type && warehouseCurrencyDisplayDictionary.Add(*type, row);
        row.GetObject().SetActive(isUsed);
        if (isUsed)
            row.Init(*type);
    }
}

void WarehouseDisplay::UpdateCurrency(Currency::Type type, bool hasWorker, uint64_t amount, uint64_t limit)
{
    if (WarehouseCurrencyDisplay* row = warehouseCurrencyDisplayDictionary.ValueOr(type))
        row->UpdateCurrency(hasWorker, amount, limit);
}

}  // namespace Quillo::UI
