#pragma once

#include "game/ui/displays/world_display.h"

namespace Quillo {

/// The prize wheel's bubble. It is also the clock of the saved wait for the next spin, for as long as it is active.
class RollMeDisplay final : public BubbleDisplay<RollMeDisplay> {
public:
    Handle<Label> m_rollMeTextDisplay;
    Handle<Label> m_timerTextDisplay;

    /// Also takes the time away that the wait has not counted yet off it or, if the wheel is ready, winds up the next.
    void Init(Transform* npc);
    /// The wait after a spin, from its full length; the time away before it is not its own.
    static void RestartCountdown();
    void SetText(std::string_view text);
    void SetTimerVisible(bool visible);

private:
    void OnUpdate() override;
    void OnQuit() override { isInit = false; }

    bool isInit = false;
};

class RollMeDisplayPool final : public DisplayPool<RollMeDisplay, RollMeDisplayPool> {};

}  // namespace Quillo
