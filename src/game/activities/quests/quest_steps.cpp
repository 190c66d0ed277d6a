/*
 * Drives the quest steps: they put their objects into the world, watch for the moment the task is
 * done and clear up after themselves. StartStep runs the base class first, then spawns and marks
 * targets; UpdateStepProgression takes reports from spawned objects, and CheckIfStepCompleted
 * calls ApplyStepCompleteReaction when the condition holds. Hand-ins wait for the quest's end and
 * go to the manager's current reward giver. Spawned objects are kept as handles and tested before
 * use, because they can vanish between two calls. Progress reaches the quest panel through one
 * shared event.
 */
#include "game/activities/quests/quest_steps.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_manager.h"
#include "game/activities/quests/quest_props.h"
#include "game/characters/character_animation.h"
#include "game/characters/combat/player_attack.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/arrows/indicator_arrow_3d.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/main_scene/quests/quest_container.h"
#include "game/world/currency/currency_transations.h"

#include <algorithm>

namespace Quillo {
namespace {

using ArrowType = IndicatorArrowManager::ArrowType;

// One unit up: where a handed object starts above the giver, and how far scattered pickups are
// lifted off their tiles.
constexpr Vec3 kRaised{0, 1, 0};
constexpr Vec3 kCarriedSpot{0, 1, -1.5f};  ///< On the player's back, where the handed object lands.
constexpr float kHandOverJump = 1.25f;
constexpr float kHandOverTime = 0.6f;  ///< Seconds.
constexpr float kHandInJump = 2;
constexpr float kHandInTime = 0.7f;  ///< Seconds.
constexpr float kPickupFlight = 0.25f;
constexpr float kPickupDelay = 0.1f;
constexpr int kWeaponLayer = 1;

// Null when no manager is up; the helpers below test for it, so quests run on without markers.
IndicatorArrowManager* Arrows() { return IndicatorArrowManager::Instance().Get(); }

/// `showOnlyOnTarget`: the marker over the target alone, until it is the one to go for.
IndicatorArrow3D* PointAt(Transform& target, bool showOnlyOnTarget)
{
    IndicatorArrowManager* arrows = Arrows();
    return arrows ? arrows->CreateArrow(ArrowType::AROUND_PLAYER, &target, showOnlyOnTarget) : nullptr;
}

void StopPointingAt(const Transform& target)
{
    if (IndicatorArrowManager* arrows = Arrows())
        arrows->DestroyArrowWithTransform(ArrowType::AROUND_PLAYER, &target);
}

// Lifts the limit that PointAt set. Steps with several targets keep one arrow full at a time and
// call this for the next.
void PointFullyAt(const Transform& target)
{
    if (IndicatorArrowManager* arrows = Arrows()) {
        if (IndicatorArrow3D* arrow = arrows->GetArrow(ArrowType::AROUND_PLAYER, &target))
            arrow->showOnlyOnTarget = false;
    }
}

/// The tile for the object at `index`: a short list lends its last tile, an empty one the player's.
Int2 TileFor(const std::vector<Int2>& tiles, int index)
{
    // Has to leave first: an empty list's size less one is -1, which as a size_t would index far
    // out of range.
    if (tiles.empty())
        return ApplicationManager::Datas().playerTilePosition();
    // With two tiles, index 1 gives min(1, 1), the second tile, and index 4 gives min(4, 1), the
    // second again.
    return tiles[size_t(std::min(index, int(tiles.size()) - 1))];
}

void Report(uint64_t required, uint64_t current)
{
    Scene::MainScene::UI::QuestContainer::onQuestUIUpdate.Raise(required, current);
}

// Falls back to the world's origin without a manager or giver, so a hand-in still has somewhere to
// fly.
Vec3 RewardGiverPosition()
{
    const QuestManager* manager = QuestManager::Instance().Get();
    const Transform* giver = manager ? manager->currentRewardGiverTRS() : nullptr;
    return giver ? giver->Position() : Vec3{};
}

}  // namespace

// Shared by the fighting and the wrecking step, whose resets can come in the middle of a swing.
// Does nothing without a player.
void EndPlayerMeleePose()
{
    PlayerCharacter* player = GameManager::Player().Get();
    if (!player)
        return;
    player->GetAnimator().SetLayerWeight(kWeaponLayer, 0);
    if (player->m_characterAnimation)
        player->m_characterAnimation->HideTool(ToolType::Bat);
    // A trigger that is set but not yet used would start another swing after the pose has ended.
    player->GetAnimator().ResetTrigger("MeleeAttack");
    if (auto* attack = player->GetObject().FindInChildren<PlayerAttack>())
        attack->Reset();
}

// Gathering.

uint64_t GatheringQuestStep::Held() const { return ApplicationManager::GetCurrency(m_requiredGatherType); }

void GatheringQuestStep::StartStep()
{
    QuestStep::StartStep();
    Report(m_requiredAmount, Held());
}

void GatheringQuestStep::CheckIfStepCompleted()
{
    // Read once, so the panel and the test agree. With 50 required, 60 passes, and 40 after a sale
    // does not.
    const uint64_t held = Held();
    Report(m_requiredAmount, held);
    if (held >= m_requiredAmount)
        ApplyStepCompleteReaction();
}

bool GatheringQuestStep::MakeSureStepIsStillDone() { return Held() >= m_requiredAmount; }

void GatheringQuestStep::SendGatheredCurrency()
{
    PlayerCharacter* player = GameManager::Player().Get();
    const QuestManager* manager = QuestManager::Instance().Get();
    Transform* giver = manager ? manager->currentRewardGiverTRS() : nullptr;
    // Without a player or a giver the flag stays down, so a later call can still make the hand-in.
    if (m_alreadyGaveCurrencies || !player || !giver)
        return;
    // Goes up before the amount is known, so a hand-in that finds nothing uses up the turn too.
    // ResetStep lowers it.
    m_alreadyGaveCurrencies = true;
    // No more than he holds: what he sold since would be taken twice.
    const Currency loot{m_requiredGatherType, std::min(m_requiredAmount, Held())};
    // With 50 required and 30 held the loot is 30; with none held there is nothing to send.
    if (loot.amount == 0)
        return;
    CurrencyTransations::SendCurrency(CurrencyAnimation::WorldAndCharacter,
                                      {.currencySent = loot,
                                       .currencyReceived = loot,
                                       .originTarget = player->GetTransform(),
                                       .stackOriginTarget = player->GetTransform(),
                                       .destinationTarget = *giver,
                                       .stackDestinationTarget = *giver,
                                       .senderInventory = player->m_characterInventory},
                                      FeedbackFlags::All, FeedbackFlags::All);
}

// Killing.

void KillingQuestStep::StartStep()
{
    QuestStep::StartStep();
    // Only the list is cleared here; the kill count goes back to zero in ResetStep.
    m_enemies.clear();
    if (!enemyToKillPrefab)
        Log::Error("A kill step has no fighter to send");
    for (int i = 0; enemyToKillPrefab && i < nbrOfEnemiesToKill; ++i) {
        Object& enemy = SpawnObj(enemyToKillPrefab, TileFor(tilesPosToSpawnObjs, i));
        auto* health = enemy.FindInChildren<CharacterHealth>(Search::IncludeInactive);
        // Kills are matched through the health component, so a fighter without one could not be
        // counted. It is removed and the loop goes on.
        if (!health) {
            Log::Error("The quest fighter {} cannot be hurt", enemy.Path());
            enemy.Destroy();
            continue;
        }
        health->isPartOfQuest = true;
        m_enemies.emplace_back(*health);
        PointAt(health->GetTransform(), true);
    }
    if (!m_enemies.empty())
        PointFullyAt(m_enemies.front()->GetTransform());
    // A negative count would become a huge number as uint64_t, so it is held at zero.
    Report(uint64_t(std::max(nbrOfEnemiesToKill, 0)), uint64_t(m_currentNbrOfEnemiesKilled));
    // Ends a step with nobody to beat at once: a count of 0 passes 0 >= 0, while a count of 3
    // waits for reports.
    CheckIfStepCompleted();
}

void KillingQuestStep::UpdateStepProgression(Object& reporter)
{
    // Compares with the object that carries the health, not the spawned root, since the component
    // may sit on a child.
    const auto enemy = std::ranges::find_if(
        m_enemies, [&](const Handle<CharacterHealth>& health) { return health && &health->GetObject() == &reporter; });
    // Only the fighters that this step sent count.
    if (!IsRunning() || enemy == m_enemies.end())
        return;
    ++m_currentNbrOfEnemiesKilled;
    // Comes before the erase, after which the iterator can no longer be used.
    StopPointingAt((*enemy)->GetTransform());
    Report(uint64_t(std::max(nbrOfEnemiesToKill, 0)), uint64_t(m_currentNbrOfEnemiesKilled));
    m_enemies.erase(enemy);
    // Fighters that vanished without a report leave empty handles. Dropping them makes front()
    // below a live one.
    std::erase_if(m_enemies, [](const Handle<CharacterHealth>& health) { return !health; });
    if (!m_enemies.empty())
        PointFullyAt(m_enemies.front()->GetTransform());
    CheckIfStepCompleted();
}

void KillingQuestStep::CheckIfStepCompleted()
{
    if (m_currentNbrOfEnemiesKilled >= nbrOfEnemiesToKill)
        ApplyStepCompleteReaction();
}

void KillingQuestStep::ResetStep()
{
    // Beaten fighters left the list with their report, so this destroys just those still to be
    // beaten.
    for (const Handle<CharacterHealth>& enemy : m_enemies) {
        if (enemy)
            enemy->GetObject().Destroy();
    }
    m_enemies.clear();
    m_currentNbrOfEnemiesKilled = 0;
    EndPlayerMeleePose();
}

// Carrying.

void GiveOBJQuestStep::StartStep()
{
    QuestStep::StartStep();
    m_sent = false;
    PlayerCharacter* player = GameManager::Player().Get();
    if (m_instantGiveObjectToPlayer && m_objToBringBack && player) {
        const Transform* giver = GiverTransform();
        // Made as the player's child: the jump's target is local to him, so the object lands on
        // his back even if he walks on.
        Object& object = m_objToBringBack.Instantiate(&player->GetTransform());
        object.SetPosition(giver ? giver->Position() + kRaised : player->GetTransform().Position());
        object.SetActive(true);
        m_objToGiveInstance = object;
        // Possession comes with the landing, so CheckIfStepCompleted says no while the object
        // flies. It is then hidden, not destroyed, because SendObj shows it again.
        m_jump = Tweens::LocalJump(&object, kCarriedSpot, kHandOverJump, 1, kHandOverTime)
                     .SetEase(Ease::Linear)
                     .OnComplete({&object, [this, &object] {
                                      object.SetActive(false);
                                      m_possessedObj = true;
                                  }});
    }
    SetPlayerDoingBad(true);
    Report(0, 0);
}

void GiveOBJQuestStep::CheckIfStepCompleted()
{
    if (m_possessedObj)
        ApplyStepCompleteReaction();
}

void GiveOBJQuestStep::SendObj()
{
    if (m_sent)
        return;
    // The flag and the player's state change before the object is looked up, so he is cleared even
    // when there is nothing to send.
    m_sent = true;
    SetPlayerDoingBad(false);
    Object* object = m_objToGiveInstance.Get();
    if (!object)
        return;
    // A handover still in the air would otherwise finish later and hide the object in the middle
    // of this second jump.
    m_jump.Kill();
    object->SetActive(true);
    // Off the player, so that the flight runs in the world and does not follow him.
    object->SetParent(nullptr);
    m_jump = Tweens::Jump(object, RewardGiverPosition(), kHandInJump, 1, kHandInTime)
                 .SetEase(Ease::Linear)
                 .OnComplete({object, [object] { object->Destroy(); }});
}

void GiveOBJQuestStep::ResetStep()
{
    // The jump ends first: its callback holds a plain reference to the object, which must not be
    // used after Destroy.
    m_jump.Kill();
    if (m_objToGiveInstance)
        m_objToGiveInstance->Destroy();
    m_objToGiveInstance = {};
    m_possessedObj = false;
}

// Visiting.

void GoToNPCQuestStep::StartStep()
{
    QuestStep::StartStep();
    if (!zoneToSpawnPrefab) {
        Log::Error("A visit step has no one to visit");
        return;
    }
    Object& zone = SpawnObj(zoneToSpawnPrefab, spawnTileCoord);
    m_zoneInstance = zone;
    m_goToQuestZone = zone.FindInChildren<GoToQuestZone>(Search::IncludeInactive);
    // The person visited becomes this step's reward giver. The script is handed the root because
    // it may itself sit on a child.
    if (GoToQuestZone* visit = m_goToQuestZone.Get()) {
        visit->m_spawnedRoot = zone;
        visit->ThingsToTell = m_npcText;
        visit->SetText(m_npcText);
        m_rewardGiverTransform = visit->npcTransform;
    }
    Report(0, 0);
    PointAt(zone, false);
}

void GoToNPCQuestStep::CheckIfStepCompleted()
{
    if (!m_goToQuestZone || !m_goToQuestZone->hasPlayerEntered())
        return;
    // Earlier loot is handed over before this step completes; without a manager the step completes
    // all the same.
    if (m_giveHimPreviousStepGathered) {
        if (QuestManager* manager = QuestManager::Instance().Get())
            manager->GiveEverythingPreviouslyGathered();
    }
    ApplyStepCompleteReaction();
}

void GoToNPCQuestStep::ResetStep()
{
    if (m_zoneInstance)
        m_zoneInstance->Destroy();
    m_zoneInstance = {};
    m_goToQuestZone = {};
}

// Coming back.

void GetBackToQuestGiverStep::StartStep()
{
    QuestStep::StartStep();
    if (Transform* giver = GiverTransform()) {
        m_rewardGiverTransform = *giver;
        PointAt(*giver, false);
    }
    Report(0, 0);
}

void GetBackToQuestGiverStep::CheckIfStepCompleted()
{
    QuestInteractBehavior* giver = m_questGiver.Get();
    if (!giver || !giver->hasPlayerEntered())
        return;
    // With a button to press, coming close only refreshes the giver's interaction and the step
    // stays open.
    if (needUIToValidate)
        giver->RefreshOnInteract();
    else
        ApplyStepCompleteReaction();
}

// Picking up.

void GatherMultipleOBJQuestStep::StartStep()
{
    QuestStep::StartStep();
    m_objToGatherInstances.clear();
    // Number of the next pickup, from 1. With three pickups it stands at 4 after the last, and 3 <
    // 4 completes the step.
    m_index = 1;
    m_sent = false;
    for (int i = 0; objToGather && i < nbrToSpawn; ++i) {
        Object& object = SpawnObj(objToGather, TileFor(tilesPosToSpawnObjs, i));
        object.SetPosition(object.Position() + kRaised);
        OBJToGather& pickup = object.Get<OBJToGather>();
        pickup.m_step = this;
        m_objToGatherInstances.emplace_back(pickup);
        PointAt(object, true);
    }
    if (!m_objToGatherInstances.empty())
        PointFullyAt(m_objToGatherInstances.front()->GetTransform());
    Report(m_objToGatherInstances.size(), 0);
    // With nothing spawned, 0 < 1 already holds and the step completes at once.
    CheckIfStepCompleted();
}

void GatherMultipleOBJQuestStep::UpdateStepProgression(Object& reporter)
{
    auto* pickup = reporter.Find<OBJToGather>();
    if (!IsRunning() || !pickup || !Contains(m_objToGatherInstances, pickup))
        return;
    pickup->Move(kPickupFlight, kPickupDelay);
    // Comes before the increment, so the first of three reads as 1. Collected pickups stay in the
    // list: its size is the total, and SendObj needs them all.
    Report(m_objToGatherInstances.size(), uint64_t(m_index));
    ++m_index;
    StopPointingAt(pickup->GetTransform());
    // True while some are left: after the second of three, 2 < 3. They can be picked up in any
    // order, so the loop looks for the first one not yet collected.
    if (m_index - 1 < int(m_objToGatherInstances.size())) {
        for (const Handle<OBJToGather>& next : m_objToGatherInstances) {
            if (next && !next->hasBeenCollected()) {
                PointFullyAt(next->GetTransform());
                break;
            }
        }
    }
    CheckIfStepCompleted();
}

void GatherMultipleOBJQuestStep::CheckIfStepCompleted()
{
    if (int(m_objToGatherInstances.size()) < m_index)
        ApplyStepCompleteReaction();
}

void GatherMultipleOBJQuestStep::SendObj()
{
    if (m_sent)
        return;
    m_sent = true;
    SetPlayerDoingBad(false);
    const Vec3 target = RewardGiverPosition();
    for (const Handle<OBJToGather>& pickup : m_objToGatherInstances) {
        if (pickup)
            pickup->SendTo(target);
    }
    // The pickups are on their way; without their handles a later ResetStep cannot destroy them in
    // flight.
    m_objToGatherInstances.clear();
}

void GatherMultipleOBJQuestStep::ResetStep()
{
    for (const Handle<OBJToGather>& pickup : m_objToGatherInstances) {
        if (pickup)
            pickup->GetObject().Destroy();
    }
    m_objToGatherInstances.clear();
    // Not 1: with the list empty, 0 < 0 is false, so a reset step does not read as complete.
    // StartStep sets it to 1 again.
    m_index = 0;
}

// Wrecking.

void BeatCarQuestStep::StartStep()
{
    QuestStep::StartStep();
    if (!m_carToDestroy) {
        Log::Error("A wrecking step has no car");
        return;
    }
    // On the ground: it has no weight to fall with.
    Object& car = SpawnObj(m_carToDestroy, m_tileSpawnPos);
    // The root is kept to be destroyed on reset, the health to match reports and read the damage.
    m_carToDestroyInstance = car;
    m_destroyableCar = car.FindInChildren<DestroyableCarHealth>(Search::IncludeInactive);
    if (m_destroyableCar)
        m_destroyableCar->isPartOfQuest = true;
    PointAt(car, false);
}

void BeatCarQuestStep::UpdateStepProgression(Object& reporter)
{
    if (!IsRunning() || !m_destroyableCar || &m_destroyableCar->GetObject() != &reporter)
        return;
    // These numbers are for the panel alone; hasBeenDestroyed decides the end.
    Report(uint64_t(std::max(m_destroyableCar->lifepoints, 0)), uint64_t(m_destroyableCar->takenHits()));
    CheckIfStepCompleted();
}

void BeatCarQuestStep::CheckIfStepCompleted()
{
    if (m_destroyableCar && m_destroyableCar->hasBeenDestroyed())
        ApplyStepCompleteReaction();
}

void BeatCarQuestStep::ResetStep()
{
    if (m_carToDestroyInstance)
        m_carToDestroyInstance->Destroy();
    m_carToDestroyInstance = {};
    m_destroyableCar = {};
    EndPlayerMeleePose();
}

// Stealing.

void StealCarQuestStep::StartStep()
{
    QuestStep::StartStep();
    if (!m_parkedVehicle || !m_stealableleVehicleOBJ) {
        Log::Error("A theft step has nothing to steal");
        return;
    }
    Object& vehicle = SpawnObj(m_parkedVehicle, m_tileSpawnPos);
    m_vehicleToStealInstance = vehicle;
    // A child of the parked vehicle, so it goes when the vehicle is destroyed.
    StealableVehicle& stealable = m_stealableleVehicleOBJ.Instantiate(&vehicle);
    stealable.m_step = this;
    m_stealableVehicule = stealable;
    if (IndicatorArrow3D* arrow = PointAt(vehicle, false))
        arrow->showOnlyAround = true;
    Report(0, 0);
}

void StealCarQuestStep::UpdateStepProgression(Object& reporter)
{
    if (!IsRunning() || !m_stealableVehicule || &m_stealableVehicule->GetObject() != &reporter)
        return;
    Report(0, 0);
    CheckIfStepCompleted();
}

void StealCarQuestStep::CheckIfStepCompleted()
{
    // The handle is emptied below, so a second call stops here and the reaction is not applied
    // twice.
    if (!m_stealableVehicule || !m_stealableVehicule->hasBeenStealed())
        return;
    PlayerCharacter* player = GameManager::Player().Get();
    if (m_vehicleToStealInstance)
        m_vehicleToStealInstance->Destroy();
    m_vehicleToStealInstance = {};
    m_stealableVehicule = {};
    if (player && m_vehicleToStealPrefab) {
        player->LoadVehicleSkin(m_vehicleToStealPrefab);
        player->IsForceRiding = true;
        player->ForceRide(true);
        // Noted only after a real swap, so GiveBackTheRide leaves a player alone who kept his own
        // vehicle.
        m_riding = true;
    }
    ApplyStepCompleteReaction();
}

void StealCarQuestStep::GiveBackTheRide()
{
    PlayerCharacter* player = GameManager::Player().Get();
    // Lowers the flag while testing it: the quest's end gives the ride back, and a ResetStep after
    // that finds false and leaves.
    if (!std::exchange(m_riding, false) || !player)
        return;
    player->ForceRide(false);
    player->LoadDefaultVehicle();
}

void StealCarQuestStep::ResetStep()
{
    if (m_vehicleToStealInstance)
        m_vehicleToStealInstance->Destroy();
    m_vehicleToStealInstance = {};
    m_stealableVehicule = {};
    GiveBackTheRide();
}

}  // namespace Quillo
