/*
 * Counts down to the next spin in the saved data rather than in the bubble. Init() takes earlier
 * absence off the wait, and OnUpdate() takes off frame time and later absence until the timer
 * falls below zero. It then sets canRoll, which stops the counting until RestartCountdown() clears
 * it.
 */
#include "game/ui/displays/roll_me_display.h"

#include "engine/base/saturate.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr std::string_view kCountdown = "rollMe";

void WindUp()
{
    ApplicationManager::Datas().currentRollTimer.Set(
        float(ApplicationManager::Config().idleArcade.rollMeConfig.maxTime));
}

}  // namespace

void RollMeDisplay::Init(Transform* npc)
{
    GameDatas& datas = ApplicationManager::Datas();
    // A ready wheel stays ready: the timer is set to its full length, but OnUpdate() leaves it
    // alone while canRoll is set.
    if (datas.canRoll())
        WindUp();
    else
        datas.currentRollTimer.Set(datas.currentRollTimer() - float(ApplicationManager::TakeTimeAway(kCountdown)));

    BubbleDisplay::Init(npc);
    isInit = true;
}

void RollMeDisplay::RestartCountdown()
{
    // The result is dropped, so that an absence from before the spin does not shorten the new
    // wait.
    ApplicationManager::TakeTimeAway(kCountdown);
    ApplicationManager::Datas().canRoll.Set(false);
    WindUp();
}

void RollMeDisplay::SetText(std::string_view text) { m_rollMeTextDisplay->SetText(text); }

void RollMeDisplay::SetTimerVisible(bool visible) { m_timerTextDisplay->GetObject().SetActive(visible); }

void RollMeDisplay::OnUpdate()
{
    GameDatas& datas = ApplicationManager::Datas();
    if (!isInit || datas.canRoll())
        return;

    // A resume while the wheel's world is loaded counts its time away here.
    const auto away = float(ApplicationManager::TakeTimeAway(kCountdown));
    datas.currentRollTimer.Set(datas.currentRollTimer() - Time::Delta() - away);
    // The fraction is cut before formatting: 3725.9 becomes 3725 and reads 01:02:05.
    const auto seconds = SaturatingCast<uint32_t>(datas.currentRollTimer());
    m_timerTextDisplay->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));

    if (datas.currentRollTimer() < 0) {
        SetText("Roll this out !");
        SetTimerVisible(false);
        datas.canRoll.Set(true);
    }
}

}  // namespace Quillo
