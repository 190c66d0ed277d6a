/*
 * Keeps the running buffs in the saved list and reports their changes by events. AddBuff renews a
 * buff of the same type instead of listing a second one, and OnUpdate counts them down and removes
 * those that run out. The countdown waits for Init, which needs the saved state and makes sure of
 * the Speed buff.
 */
#include "game/activities/buffs/buff_manager.h"

#include "game/activities/interactions/coffee_interaction.h"
#include "game/activities/interactions/task_speed_interaction.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"

namespace Quillo {
namespace {

ObservedList<Buff>& Buffs() { return ApplicationManager::Datas().currentBuffs; }

void Renew(Buff& buff, float duration, float totalDuration, BuffManager::BuffMode mode)
{
    const bool adds = mode == BuffManager::BuffMode::Additive;
    buff.unlockUnlimited = buff.buffType == BuffType::Speed;
    // A buff of 60 s with 20 s left, granted 60 s more, gets a duration of 120 and 80 left when
    // additive; otherwise both become 60.
    buff.duration = adds ? buff.duration + duration : duration;
    buff.remaingDuration = adds ? buff.remaingDuration + duration : duration;
    buff.totalDuration = totalDuration;
}

}  // namespace

Buff* BuffManager::GetBuffOfType(BuffType type)
{
    const auto found = std::ranges::find(Buffs(), type, &Buff::buffType);
    return found == Buffs().end() ? nullptr : &*found;
}

void BuffManager::AddBuff(BuffType buffType, float duration, float totalDuration, BuffMode mode)
{
    if (Buff* running = GetBuffOfType(buffType)) {
        // An unlimited buff has no time to renew, yet listeners are still told of the grant.
        if (!running->unlockUnlimited)
            Renew(*running, duration, totalDuration, mode);
        onBuffUpdate.Raise(buffType, true);
    } else {
        Buffs().Add({duration, totalDuration, buffType});
        onBuffStart.Raise(buffType, true);
    }
}

void BuffManager::OnStart()
{
    CoffeeInteractEvent::onCoffeeDrink.Add(this, &BuffManager::AddBuff);
    TaskSpeedInteractEvent::onTaskSpeedInteract.Add(this, &BuffManager::AddBuff);
    GameDatas::WhenInitialized({this, &BuffManager::Init});
}

void BuffManager::OnUpdate()
{
    if (!m_isInit)
        return;
    // Backwards, so that a removal does not shift a buff still to be visited.
    for (int i = Buffs().Count() - 1; i >= 0; --i) {
        if (Buffs()[i].Tick()) {
            onBuffEnd.Raise(Buffs()[i].buffType);
            Buffs().RemoveAt(i);
        } else {
            onBuffTick.Raise(Buffs()[i]);
        }
    }
}

void BuffManager::Init()
{
    // The zero times do not end it, as the Buff constructor makes Speed unlimited.
    if (!HasBuffOfType(BuffType::Speed))
        AddBuff(BuffType::Speed, 0, 0, BuffMode::Set);
    m_isInit = true;
    RefreshAllBuffAvailability();
}

Routine BuffManager::RefreshAllBuffAvailabilityCR()
{
    co_await EndOfFrame();
    for (const BuffType type : {BuffType::Speed, BuffType::Money, BuffType::Task}) {
        if (HasBuffOfType(type))
            onBuffStart.Raise(type, false);
    }
}

}  // namespace Quillo
