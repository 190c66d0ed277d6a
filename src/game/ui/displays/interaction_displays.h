#pragma once

#include "game/ui/displays/currency_display.h"

namespace Quillo {

/// A price tag: what a buy-all point pays, or what the flight to the next world costs.
class BuyAllDisplay final : public BubbleDisplay<BuyAllDisplay> {
public:
    Handle<CurrencyDisplay> m_currencyDisplay;

    void RefreshBuyDisplay(Currency currency, std::string_view prefix = {});
    /// An amount of 0 reads "FREE".
    void RefreshTextDisplay(Currency currency, std::string_view prefix = {});
};

class BuyAllDisplayPool final : public DisplayPool<BuyAllDisplay, BuyAllDisplayPool> {};
class WorldSwapDisplayPool final : public DisplayPool<BuyAllDisplay, WorldSwapDisplayPool> {};

/// How full the warehouses of a collect-all point are.
class CollectAllDisplay final : public BubbleDisplay<CollectAllDisplay> {
public:
    Handle<Label> m_textDisplay;

    /// `fill` is in 0..1, and is shown in whole per cent, rounded down.
    void RefreshCollectDisplay(float fill);
};

class CollectAllDisplayPool final : public DisplayPool<CollectAllDisplay, CollectAllDisplayPool> {};

/// A quest giver's call, with a line for the time until his next quest.
class QuestBubbleDisplay final : public BubbleDisplay<QuestBubbleDisplay> {
public:
    Handle<Label> m_questTextDisplay;
    Handle<Label> m_timerTextDisplay;

    /// Hides the timer.
    void SetText(std::string_view text);
    /// Shows the timer.
    void SetTimerText(std::string_view text);
    void ShowTimer();
    void HideTimer();
};

class QuestBubbleDisplayPool final : public DisplayPool<QuestBubbleDisplay, QuestBubbleDisplayPool> {};

}  // namespace Quillo
