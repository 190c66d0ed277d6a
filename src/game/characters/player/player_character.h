#pragma once

#include "engine/base/event.h"
#include "game/activities/buffs/buff.h"
#include "game/characters/character.h"

namespace Quillo {

class BadQuestBehavior;
class PlayerAFK;
class PlayerCharacterMovement;
class PlayerQuest;
class Vehicle;

/// The gangster whom the player steers: what he wears, when he may ride, and who holds him.
class PlayerCharacter final : public Character {
public:
    Template<Vehicle> TESTVehicleSkin;
    Handle<Transform> m_headTransform;
    Handle<PlayerAFK> m_characterAFK;
    Handle<BadQuestBehavior> badQuestBehavior;
    Handle<PlayerQuest> questHandler;

    static inline StaticEvent<> onPlayerCaughtByCop;
    static inline StaticEvent<BuffType, bool> onRideAvailabilityChange;  ///< Always with BuffType::Speed.
    static inline StaticEvent<bool> onRide;                              ///< He mounted, or dismounted.
    static inline StaticEvent<> onRevive;
    static inline ClassWide<int> copsChasingCount;

    bool inShopPreview = false;
    bool IsForceRiding = false;  ///< Keeps him on his vehicle whatever the rules say.
    bool IsFighting = false;
    bool IsBossFighting = false;
    float timeAfterLastRVRetry = 0;  ///< Seconds since he was last revived or let go.

    PlayerCharacterMovement& Movement() const;
    /// Null until he is initialised.
    Vehicle* GetVehicle() const { return m_vehicle; }
    bool IsRiding() const { return m_isRiding; }
    /// Null while he is free.
    Character* CopCatchingCharacter() const { return m_catchedByCopCharacter; }
    /// Held, even by a cop who has since gone.
    bool IsCaught() const { return m_isCaught; }

    bool CanRide() const { return m_canRide; }
    void SetCanRide(bool canRide);
    void CheckCanRide();
    bool CanRideAndVehicleAvailable() const { return m_canRide; }

    /// Mounting is refused while he cannot ride.
    void Ride(bool ride) override;
    void ToggleRide();
    /// With the saved setting on, he mounts again by himself whenever he may.
    void SetRidePrefered(bool prefered) { m_isRidePrefered = prefered; }
    /// Mounts or dismounts against the rules, and without `onRide`. False also ends IsForceRiding.
    void ForceRide(bool ride);

    /// Has him caught by that cop, or with null lets him go.
    void SetCurrentCop(Character* cop);
    void Revive();
    void SetIsInTask(bool isInTask) override;

    // The defaults are what the saved state has equipped.

    void LoadDefaultSkin() override;
    void LoadSkin(const Template<CharacterSkin>& skin) override;
    void LoadDefaultVehicle();
    void LoadVehicleSkin(const Template<Vehicle>& vehicle);
    /// For the store: the vehicle harms nobody.
    void PrevVehicleSkin(const Template<Vehicle>& vehicle);
    void TestVehicleSkin() { LoadVehicleSkin(TESTVehicleSkin); }

    void InitCharacter() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnBuffStart(BuffType type, bool autoUse);
    void ShowRiding(bool ride);
    void BeCaught();
    void BeReleased();
    void Die();

    Handle<Vehicle> m_vehicle;
    Handle<Character> m_catchedByCopCharacter;
    bool m_isCaught = false;  ///< Outlasts a cop who is destroyed while he holds him.
    bool m_isRiding = false;
    bool m_isRidePrefered = false;
    bool m_canRide = false;
};

}  // namespace Quillo
