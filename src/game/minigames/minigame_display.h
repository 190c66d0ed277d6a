#pragma once

#include "game/ui/displays/currency_display.h"

#include <string_view>

namespace Quillo {

/// The bubble over a minigame's NPC: his challenge and what the game pays.
class MinigameDisplay final : public BubbleDisplay<MinigameDisplay> {
public:
    Handle<CurrencyDisplay> m_currencyDisplay;
    Handle<Label> m_textToSay;

    /// The amount reads "+" and the cash.
    void RefreshDisplay(std::string_view textToSay, Currency currencyToSet);
};

class MinigameDisplayPool final : public DisplayPool<MinigameDisplay, MinigameDisplayPool> {};

}  // namespace Quillo
