#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "game/activities/quests/quest.h"

#include <vector>

namespace Quillo {

class CharacterHealth;
class DestroyableCarHealth;
class GoToQuestZone;
class IndicatorArrow3D;
class OBJToGather;
class StealableVehicle;
class Vehicle;

/// Holds `m_requiredAmount` of a loot at once. It stays watched: selling below the amount undoes it.
class GatheringQuestStep final : public QuestStep {
public:
    GatheringQuestStep() : QuestStep(QuestType::Gather) { m_needToBeAlwaysUpdate = true; }

    uint64_t m_requiredAmount = 0;
    Currency::Type m_requiredGatherType = Currency::Type::Soft;

    uint64_t nbrOfRequiredType() const { return m_requiredAmount; }
    Currency::Type RequiredType() const { return m_requiredGatherType; }

    void StartStep() override;
    void ResetStep() override { m_alreadyGaveCurrencies = false; }
    void CheckIfStepCompleted() override;
    void ApplyEndQuestReaction() override { SendGatheredCurrency(); }
    bool MakeSureStepIsStillDone() override;

    /// The loot flies from the player to the reward giver, once a start, and no more of it than he holds.
    void SendGatheredCurrency();

private:
    uint64_t Held() const;

    bool m_alreadyGaveCurrencies = false;
};

/// Beats the fighters that it sends, one on each of its tiles.
class KillingQuestStep final : public QuestStep {
public:
    KillingQuestStep() : QuestStep(QuestType::Kill) {}

    Template<> enemyToKillPrefab;
    int nbrOfEnemiesToKill = 1;
    std::vector<Int2> tilesPosToSpawnObjs;

    void StartStep() override;
    void UpdateStepProgression(Object& reporter) override;
    void ResetStep() override;
    void CheckIfStepCompleted() override;

    int currentNbrOfEnemiesKilled() const { return m_currentNbrOfEnemiesKilled; }
    const std::vector<Handle<CharacterHealth>>& Enemies() const { return m_enemies; }

private:
    int m_currentNbrOfEnemiesKilled = 0;
    std::vector<Handle<CharacterHealth>> m_enemies;
};

/// Carries something that the giver hands over: cops go for the carrier.
class GiveOBJQuestStep final : public QuestStep {
public:
    GiveOBJQuestStep() : QuestStep(QuestType::GiveOBJ) { m_needToBeAlwaysUpdate = true; }

    Template<> m_objToBringBack;
    bool m_instantGiveObjectToPlayer = true;

    void StartStep() override;
    void ResetStep() override;
    void CheckIfStepCompleted() override;
    void ApplyEndQuestReaction() override { SendObj(); }

    /// The object jumps to the reward giver and is gone; once a start.
    void SendObj();
    Object* objToGiveInstance() const { return m_objToGiveInstance.Get(); }

private:
    Handle<Object> m_objToGiveInstance;
    Tween m_jump;
    bool m_possessedObj = false;
    bool m_sent = false;
};

/// Walks to someone who waits on a tile, and hears him out.
class GoToNPCQuestStep final : public QuestStep {
public:
    GoToNPCQuestStep() : QuestStep(QuestType::GoToNPC) { m_needToBeAlwaysUpdate = true; }

    bool m_giveHimPreviousStepGathered = false;  ///< The earlier steps' hand-ins go to him.
    Template<> zoneToSpawnPrefab;                ///< Its GoToQuestZone may sit on a child.
    Int2 spawnTileCoord;
    std::string m_npcText;

    void StartStep() override;
    void ResetStep() override;
    void CheckIfStepCompleted() override;

    GoToQuestZone* goToQuestZone() const { return m_goToQuestZone.Get(); }

private:
    Handle<Object> m_zoneInstance;
    Handle<GoToQuestZone> m_goToQuestZone;
};

/// Back to the giver, who may ask for a tap on his validate button.
class GetBackToQuestGiverStep final : public QuestStep {
public:
    GetBackToQuestGiverStep() : QuestStep(QuestType::GetBackToQuestGiver) { m_needToBeAlwaysUpdate = true; }

    void StartStep() override;
    void CheckIfStepCompleted() override;
};

/// Picks up the objects that it scatters, one on each of its tiles; the player carries them to the quest's end.
class GatherMultipleOBJQuestStep final : public QuestStep {
public:
    GatherMultipleOBJQuestStep() : QuestStep(QuestType::GatherMultipleObj) {}

    Template<OBJToGather> objToGather;
    int nbrToSpawn = 3;
    std::vector<Int2> tilesPosToSpawnObjs;

    void StartStep() override;
    void UpdateStepProgression(Object& reporter) override;
    void ResetStep() override;
    void CheckIfStepCompleted() override;
    void ApplyEndQuestReaction() override { SendObj(); }

    /// Every pickup jumps to the reward giver and is gone; once a start.
    void SendObj();
    const std::vector<Handle<OBJToGather>>& objToGatherInstances() const { return m_objToGatherInstances; }

private:
    std::vector<Handle<OBJToGather>> m_objToGatherInstances;
    int m_index = 1;
    bool m_sent = false;
};

/// Wrecks the car that it parks.
class BeatCarQuestStep final : public QuestStep {
public:
    BeatCarQuestStep() : QuestStep(QuestType::BeatCar) {}

    Template<> m_carToDestroy;  ///< Its DestroyableCarHealth may sit on a child.
    Int2 m_tileSpawnPos;

    void StartStep() override;
    void UpdateStepProgression(Object& reporter) override;
    void ResetStep() override;
    void CheckIfStepCompleted() override;

    DestroyableCarHealth* destroyableCar() const { return m_destroyableCar.Get(); }

private:
    Handle<Object> m_carToDestroyInstance;
    Handle<DestroyableCarHealth> m_destroyableCar;
};

/// Breaks into the ride that it parks, and rides it to the quest's end.
class StealCarQuestStep final : public QuestStep {
public:
    StealCarQuestStep() : QuestStep(QuestType::StealCar) {}

    Template<Vehicle> m_vehicleToStealPrefab;  ///< What the player rides once it is his.
    Template<> m_parkedVehicle;                ///< How it stands parked.
    Template<StealableVehicle> m_stealableleVehicleOBJ;
    Int2 m_tileSpawnPos;

    void StartStep() override;
    void UpdateStepProgression(Object& reporter) override;
    void ResetStep() override;
    void CheckIfStepCompleted() override;
    void ApplyEndQuestReaction() override { GiveBackTheRide(); }

    StealableVehicle* stealableVehicle() const { return m_stealableVehicule.Get(); }

private:
    void GiveBackTheRide();

    Handle<Object> m_vehicleToStealInstance;
    Handle<StealableVehicle> m_stealableVehicule;
    bool m_riding = false;  ///< The player rides the stolen one.
};

/// Ends the melee pose that a fight left on the player.
void EndPlayerMeleePose();

}  // namespace Quillo
