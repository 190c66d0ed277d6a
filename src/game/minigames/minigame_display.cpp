/*
 * Fills the bubble's line of text and its amount, skipping whichever part has not been assigned.
 */
#include "game/minigames/minigame_display.h"

#include "engine/canvas/label.h"

namespace Quillo {

void MinigameDisplay::RefreshDisplay(std::string_view textToSay, Currency currencyToSet)
{
    if (m_textToSay)
        m_textToSay->SetText(textToSay);
    if (m_currencyDisplay)
        m_currencyDisplay->Init(currencyToSet, true, "+");
}

}  // namespace Quillo
