/*
 * Gives two choice scenes their reactions on top of the shared choice logic. Each override calls
 * the base method first, which updates the state and, for a new pick, the record. Rewards and the
 * player's own moves follow only when `instant` is false, so loading a saved pick grants nothing
 * twice. What the characters show, such as the homeless man's pose and bottle, is also applied on
 * a restore, since it has to be rebuilt after loading.
 */
#include "game/activities/choices/choice_scenes.h"

#include "engine/animation/animator.h"
#include "engine/motion/tweens.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/inventory.h"
#include "game/world/currency/stack_manager.h"

namespace Quillo {
namespace {

float MoneyBuffTotal()
{
    // The last entry of the configured durations serves as the buff's total: with 60, 120 and 180
    // it is 180. An empty list gives 0.
    const std::vector<int>& cups = ApplicationManager::Config().idleArcade.coffeeDuration;
    return cups.empty() ? 0 : float(cups.back());
}

}  // namespace

void CopChoiceInteractBehaviour::ResetToBaseState()
{
    // The base starts the pop and sets the waiting state; the line set afterwards is typed at once
    // if the bubble is showing.
    ChoiceInteractBehaviour::ResetToBaseState();
    SetTextToSay("Let me go!");
}

void CopChoiceInteractBehaviour::FirstOption(bool instant)
{
    ChoiceInteractBehaviour::FirstOption(instant);
    if (!instant) {
        // Capped by the Money buff that runs, not by a Task buff.
        if (BuffManager* buffs = BuffManager::Instance().Get())
            buffs->AddBuff(BuffType::Task, CappedByMoneyBuff(kBuffDuration), kTaskBuffTotal,
                           BuffManager::BuffMode::Additive);
    }
    SetTextToSay("Officer! He stole my bike!");
}

void CopChoiceInteractBehaviour::SecondOption(bool instant)
{
    ChoiceInteractBehaviour::SecondOption(instant);
    if (!instant)
        SetTextToSay("Asshole!");
}

void CopChoiceInteractBehaviour::ThirdOption(bool instant)
{
    ChoiceInteractBehaviour::ThirdOption(instant);
    if (!instant) {
        // Without a buff manager the pick still stands and is recorded, just with no buff.
        if (BuffManager* buffs = BuffManager::Instance().Get())
            buffs->AddBuff(BuffType::Money, CappedByMoneyBuff(kBuffDuration), MoneyBuffTotal(),
                           BuffManager::BuffMode::Additive);
    }
    SetTextToSay("Thank you so much!");
}

void HomelessChoiceInteractBehaviour::SetTrigger(std::string_view trigger)
{
    // The animator is optional; without one the scene still changes its line and its bottle.
    if (m_homelessAnimator)
        m_homelessAnimator->SetTrigger(trigger);
}

void HomelessChoiceInteractBehaviour::ResetToBaseState()
{
    ChoiceInteractBehaviour::ResetToBaseState();
    SetTextToSay("Help me..");
    // Undoes the first option, which hides the bottle.
    if (m_boozeGO)
        m_boozeGO->SetActive(true);
    SetTrigger("Reset");
}

void HomelessChoiceInteractBehaviour::FirstOption(bool instant)
{
    ChoiceInteractBehaviour::FirstOption(instant);
    if (!instant) {
        if (BuffManager* buffs = BuffManager::Instance().Get())
            buffs->AddBuff(BuffType::Money, CappedByMoneyBuff(kBuffDuration), MoneyBuffTotal(),
                           BuffManager::BuffMode::Additive);
    }
    // Outside the `instant` test, so the bottle is still gone when a saved pick is loaded.
    if (m_boozeGO)
        m_boozeGO->SetActive(false);
    SetTrigger("Stolen");
    SetTextToSay("Bastard!");
}

void HomelessChoiceInteractBehaviour::SecondOption(bool instant)
{
    ChoiceInteractBehaviour::SecondOption(instant);
    // The punch and the cash belong to the moment of the pick. The man's hit pose and his line
    // below also return on a restore.
    if (!instant) {
        PlayerAnimCR("Punch");
        RobCash();
    }
    SetTrigger("Hit");
    SetTextToSay("Uhhhhh..");
}

void HomelessChoiceInteractBehaviour::ThirdOption(bool instant)
{
    ChoiceInteractBehaviour::ThirdOption(instant);
    SetTrigger("Happy");
    SetTextToSay("You are the best!");
}

void HomelessChoiceInteractBehaviour::PlayerAnimCR(std::string_view animName)
{
    PlayerCharacter* player = GameManager::Player().Get();
    if (!player)
        return;
    // The callback runs after this call has returned, when the text behind the view may be gone,
    // so it keeps its own copy of the name.
    const std::string flag(animName);
    player->GetAnimator().SetBool(flag, true);
    // Ends with the player, whatever becomes of the homeless man.
    Tweens::After(kPunchDuration, {player, [player, flag] { player->GetAnimator().SetBool(flag, false); }});
}

void HomelessChoiceInteractBehaviour::RobCash()
{
    const PlayerCharacter* player = GameManager::Player().Get();
    if (!player)
        return;
    const Currency cash{Currency::Type::Soft, kRobbedCash};
    // The cash leaves from the man himself, or from the choice point when he has no animator.
    Transform& victim = m_homelessAnimator ? m_homelessAnimator->GetTransform() : GetTransform();
    // Falls back to the player's own transform when he carries no stack manager.
    const FollowingUtility stackPoint =
        player->m_stackManager ? player->m_stackManager->GetFollowingUtility(cash.type) : player->GetTransform();
    // Sent and received are the same amount, so the 50 taken from the man arrive in the player's
    // inventory in full.
    CurrencyTransations::SendCurrencyOnce(CurrencyAnimation::WorldAndCharacter,
                                          {.currencySent = cash,
                                           .currencyReceived = cash,
                                           .originTarget = victim,
                                           .stackOriginTarget = victim,
                                           .destinationTarget = player->GetTransform(),
                                           .stackDestinationTarget = stackPoint,
                                           .receiverInventory = player->m_characterInventory},
                                          FeedbackFlags::All, FeedbackFlags::All);
}

}  // namespace Quillo
