#pragma once

#include "game/ui/displays/world_display.h"
#include "game/world/currency/currency.h"

namespace Quillo {

/// An icon and an amount: a part of a larger widget, or a tag of its own from its pool.
class CurrencyDisplay final : public WorldDisplay {
public:
    Handle<Image> m_currencyIcon;
    Handle<Image> m_currencyOutlineIcon;
    Handle<Label> m_currencyText;  ///< Optional.
    bool m_useOutline = false;
    bool m_useTweenOnShow = false;  ///< Otherwise it is only switched on and off.
    Handle<TransformTweenAnim> m_transformTweenAnim;

    void Init(Currency currency, bool showText = true, std::string_view prefix = {});
    /// As Init(), but an amount of 0 reads "FREE".
    void InitText(Currency currency, bool showText = true, std::string_view prefix = {});
    /// As a tag of its own over `target`, always outlined.
    void Init(Currency currency, Transform* target, Vec3 worldOffset, bool showText = true,
              std::string_view prefix = {});
    /// Without a prefix.
    void RefreshAmount(uint64_t amount);

    void Show() { SetShown(true, false); }
    void Hide(bool instant = false) { SetShown(false, instant); }

private:
    void SetShown(bool shown, bool instant);
    void Write(bool showText, std::string_view text);
};

class CurrencyDisplayPool final : public DisplayPool<CurrencyDisplay, CurrencyDisplayPool> {};

}  // namespace Quillo
