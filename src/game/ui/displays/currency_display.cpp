/*
 * Fills an icon and an optional label from a currency's type and amount. The variants build on the
 * plain Init: one first attaches the display to a target, the other afterwards replaces a zero
 * amount with a word. Text reaches the label only through Write.
 */
#include "game/ui/displays/currency_display.h"

#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/core/helpers/math_helper.h"
#include "game/ui/displays/currency_icon.h"

namespace Quillo {
namespace {

std::string Abridged(uint64_t amount) { return Helpers::MathHelper::ConvertToEngineeringNotation(amount, 3, 2); }

}  // namespace

void CurrencyDisplay::Init(Currency currency, bool showText, std::string_view prefix)
{
    ShowCurrencyIcon(currency.type, *m_currencyIcon, m_currencyOutlineIcon, m_useOutline);
    Write(showText, std::string(prefix) + Abridged(currency.amount));
}

void CurrencyDisplay::InitText(Currency currency, bool showText, std::string_view prefix)
{
    Init(currency, showText, prefix);
    // Writes over the text that Init has just set, so the prefix disappears along with the zero.
    if (currency.amount == 0)
        Write(showText, "FREE");
}

void CurrencyDisplay::Init(Currency currency, Transform* target, Vec3 worldOffset, bool showText,
                           std::string_view prefix)
{
    // Must come before Init, which reads it to choose the icon, and it stays set for later calls.
    m_useOutline = true;
    m_uiFollower->SetWorldOffset(worldOffset);
    m_uiFollower->Follow(target);
    m_uiFollower->SetEnabled(true);
    Init(currency, showText, prefix);
}

// Also shows a label that was hidden, and writes the amount without a prefix.
void CurrencyDisplay::RefreshAmount(uint64_t amount) { Write(true, Abridged(amount)); }

void CurrencyDisplay::SetShown(bool shown, bool instant)
{
    if (m_useTweenOnShow)
        m_transformTweenAnim->Show(shown, instant);
    else
        GetObject().SetActive(shown);
}

void CurrencyDisplay::Write(bool showText, std::string_view text)
{
    if (!m_currencyText)
        return;
    // A hidden label keeps its old text.
    m_currencyText->GetObject().SetActive(showText);
    if (showText)
        m_currencyText->SetText(text);
}

}  // namespace Quillo
