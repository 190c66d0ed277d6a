/*
 * Fills in the texts of pooled bubbles: prices go on to a CurrencyDisplay, a share becomes per
 * cent, and the quest bubble's timer line is switched by whichever text is set.
 */
#include "game/ui/displays/interaction_displays.h"

#include "engine/base/saturate.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"

#include <fmt/format.h>

namespace Quillo {

void BuyAllDisplay::RefreshBuyDisplay(Currency currency, std::string_view prefix)
{
    m_currencyDisplay->Init(currency, true, prefix);
}

void BuyAllDisplay::RefreshTextDisplay(Currency currency, std::string_view prefix)
{
    m_currencyDisplay->InitText(currency, true, prefix);
}

void CollectAllDisplay::RefreshCollectDisplay(float fill)
{
    // A fill of 0.999 reads 99%, as the cast cuts the fraction; one that is infinite or not a
    // number reads 0%.
    m_textDisplay->SetText(fmt::format("{}%", std::isfinite(fill) ? SaturatingCast<int>(fill * 100) : 0));
}

void QuestBubbleDisplay::SetText(std::string_view text)
{
    m_questTextDisplay->SetText(text);
    HideTimer();
}

void QuestBubbleDisplay::SetTimerText(std::string_view text)
{
    ShowTimer();
    m_timerTextDisplay->SetText(text);
}

void QuestBubbleDisplay::ShowTimer() { m_timerTextDisplay->GetObject().SetActive(true); }

void QuestBubbleDisplay::HideTimer() { m_timerTextDisplay->GetObject().SetActive(false); }

}  // namespace Quillo
