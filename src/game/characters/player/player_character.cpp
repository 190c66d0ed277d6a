/*
 * Decides each frame whether the player rides, and carries out what follows when a cop catches or
 * frees him, when he dies or revives, and when his skin or vehicle is swapped. OnUpdate refreshes
 * m_canRide first and then applies the key or his preference through Ride, which raises onRide;
 * ForceRide goes round both the rule and the event. Both end in ShowRiding, which keeps the flag,
 * the vehicle and the animation in step. ShowRiding needs m_vehicle, so InitCharacter has to come
 * before any mounting.
 */
#include "game/characters/player/player_character.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/canvas/board_layout.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/quests/quest_manager.h"
#include "game/characters/character_animation.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/cops/bad_quest_behavior.h"
#include "game/characters/cops/cop_character.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/player/player_afk.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/skins/character_skin.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/unlockable_content.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/currency/stack_manager.h"

namespace Quillo {

using InputControllers::InputManager;
using enum UnlockableContentType;

namespace {

GameDatas& Datas() { return ApplicationManager::Datas(); }

}  // namespace

void PlayerCharacter::OnCreate()
{
    BoardLayout::SetSharedFigure(&GetTransform());
    BuffManager::onBuffStart.Add(this, &PlayerCharacter::OnBuffStart);
    PlayerHealth::onDeath.Add(this, &PlayerCharacter::Die);
    Character::OnCreate();
}

void PlayerCharacter::InitCharacter()
{
    // A second run would throw away the vehicle in use and load the equipped one again.
    if (IsInitialized())
        return;
    Character::InitCharacter();
    LoadDefaultVehicle();
    // PlayerAFK reaches the animator through this pointer when its state changes.
    m_characterAFK->character = this;
}

PlayerCharacterMovement& PlayerCharacter::Movement() const
{
    // The cast is unchecked: the player's object must carry a PlayerCharacterMovement and no other
    // kind.
    return static_cast<PlayerCharacterMovement&>(*m_characterMovement);
}

void PlayerCharacter::OnUpdate()
{
    timeAfterLastRVRetry += Time::Delta();
    // While he is forced, the rules are not evaluated at all, so m_canRide keeps its last value
    // until the flag falls.
    if (IsForceRiding)
        return ForceRide(true);

    CheckCanRide();
    // The key is read first: a player who prefers to ride could otherwise never get off with it.
    if (!m_canRide)
        Ride(false);
    else if (Input::WasPressed(Key('C')))
        ToggleRide();
    else if (m_isRidePrefered && Datas().autoRideVehicle())
        Ride(true);
}

void PlayerCharacter::SetCanRide(bool canRide)
{
    // CheckCanRide comes here every frame; listeners hear only of a change.
    if (std::exchange(m_canRide, canRide) != canRide)
        onRideAvailabilityChange.Raise(BuffType::Speed, canRide);
}

void PlayerCharacter::CheckCanRide()
{
    SetCanRide(!m_isCaught && !IsInTask() && !AMinigameBehaviour::isInMinigame && GetObject().IsActive() &&
               !isInBuilding && !IsFighting && !PlayerHealth::isPlayerDead);
}

void PlayerCharacter::Ride(bool ride)
{
    // Asking for the present state does nothing, so OnUpdate may repeat its wish every frame.
    // Getting off is never refused.
    if (ride == m_isRiding || (ride && !CanRideAndVehicleAvailable()))
        return;
    ShowRiding(ride);
    onRide.Raise(ride);
}

void PlayerCharacter::ToggleRide()
{
    // The choice is remembered before it is applied. If he got off by key and the preference
    // stayed true, the automatic ride would put him back on in the next frame.
    m_isRidePrefered = !m_isRiding;
    Ride(!m_isRiding);
}

void PlayerCharacter::ForceRide(bool ride)
{
    // OnUpdate would mount him again if the flag stayed. Passing true does not set the flag, so a
    // single call lasts only until an OnUpdate finds that he may not ride.
    if (!ride)
        IsForceRiding = false;
    if (ride != m_isRiding)
        ShowRiding(ride);
}

void PlayerCharacter::ShowRiding(bool ride)
{
    m_isRiding = ride;
    if (ride)
        m_vehicle->Display();
    else
        m_vehicle->Hide();
    m_characterAnimation->Ride(ride);
}

void PlayerCharacter::OnBuffStart(BuffType type, bool autoUse)
{
    if (type == BuffType::Speed && autoUse) {
        // The preference outlives a refusal: if the buff starts inside a building, Ride does
        // nothing now, and OnUpdate mounts him once he may ride, provided the saved setting is on.
        m_isRidePrefered = true;
        Ride(true);
    }
}

void PlayerCharacter::SetIsInTask(bool isInTask)
{
    Character::SetIsInTask(isInTask);
    if (isInTask)
        Ride(false);
}

void PlayerCharacter::SetCurrentCop(Character* cop)
{
    // Three cases matter. A new cop catches him, even out of the hands of another; null frees him
    // if he was held; the same cop again, or null while he is free, changes nothing. Release goes
    // by m_isCaught and not by the handle, so it also works after the holder has been destroyed.
    const bool isAnotherCop = cop && cop != m_catchedByCopCharacter;
    const bool isRelease = !cop && m_isCaught;
    if (m_isCaught && (isAnotherCop || isRelease)) {
        // The cast gives null when the holder is gone or is no CopCharacter, and then there is
        // nobody to tell.
        if (auto* holder = dynamic_cast<CopCharacter*>(m_catchedByCopCharacter.Get()))
            holder->SetCatchingMode(nullptr);
        timeAfterLastRVRetry = 0;
    }

    if (isAnotherCop)
        BeCaught();
    else if (isRelease)
        BeReleased();
    // Written last, because the comparisons and the call to the former holder above need the old
    // values.
    m_catchedByCopCharacter = cop;
    m_isCaught = cop != nullptr;
}

void PlayerCharacter::BeCaught()
{
    Ride(false);
    m_stackManager->Hide();
    CameraManager::ShowAdCamera(m_headTransform);
    SoundManager::Instance()->PlaySound(SoundKeys::UI::Busted);
    HapticPlayer::PlayGlobalHaptic(HapticType::MediumImpact);
    onPlayerCaughtByCop.Raise();
    m_characterAnimation->CaughtByCop();
    InputManager::StopJoystickInput();
}

void PlayerCharacter::BeReleased()
{
    // A scene may have no quest manager; he is freed all the same.
    if (QuestManager* quests = QuestManager::Instance().Get())
        quests->AbortQuest();
    m_stackManager->Show();
    m_characterAnimation->ReleaseCaughtMode();
    InputManager::RestartJoystickInput();
}

void PlayerCharacter::Die()
{
    Ride(false);
    // His weapons go on with their rhythm, under a body that lies still.
    GetAnimator().SetLayerWeight(1, 0);
    GetAnimator().SetBool("Death", true);
    // The revive offer covers the middle of the screen: the close-up keeps his body in view above it.
    CameraManager::ShowAdCamera(m_headTransform);
    if (badQuestBehavior)
        badQuestBehavior->SetIsDoingBad(false);
}

void PlayerCharacter::Revive()
{
    GetAnimator().SetBool("Death", false);
    onRevive.Raise();
    timeAfterLastRVRetry = 0;
}

void PlayerCharacter::LoadDefaultSkin()
{
    const Template<>& equipped = Datas().GetCurrentUnlockableContent(CHARACTER_SKIN).contentToLoad;
    // When the equipped entry has no template to load, the skin set on this component takes its
    // place.
    LoadSkin(equipped ? equipped.As<CharacterSkin>() : m_defaultSkin);
}

void PlayerCharacter::LoadSkin(const Template<CharacterSkin>& skin)
{
    Character::LoadSkin(skin);
    // An empty list in the save means that no accessories were unlocked, so the skin brings its
    // own.
    if (Datas().GetSavedDatas().unlockedSkinAccessories.empty())
        characterSkin->LoadDefaultAccessories();
    else
        characterSkin->LoadAccessoriesFromDatas();

    // A new skin would otherwise stand in the middle of his vehicle.
    if (m_isRiding)
        ShowRiding(true);
}

void PlayerCharacter::LoadDefaultVehicle()
{
    const Template<>& equipped = Datas().GetCurrentUnlockableContent(VEHICLE_SKIN).contentToLoad;
    // Entry 0 of the vehicles stands in when the equipped one has no template.
    LoadVehicleSkin((equipped ? equipped : Datas().GetUnlockableContent(VEHICLE_SKIN, 0).contentToLoad).As<Vehicle>());
}

void PlayerCharacter::LoadVehicleSkin(const Template<Vehicle>& vehicle)
{
    if (m_vehicle) {
        // He gets off while the old vehicle still exists, since ShowRiding hides it through
        // m_vehicle. It also leaves m_isRiding false, which fits the new vehicle, created at scale
        // 0 and so not visible.
        Ride(false);
        m_vehicle->GetObject().Destroy();
    }
    m_vehicle = vehicle.Instantiate(&GetTransform());
    m_vehicle->GetTransform().SetLocalScale(0);
    m_vehicle->character = this;
}

void PlayerCharacter::PrevVehicleSkin(const Template<Vehicle>& vehicle)
{
    LoadVehicleSkin(vehicle);
    // This must follow the load, as it concerns the new instance only. The next LoadVehicleSkin
    // creates another one, and the setting goes with this one.
    m_vehicle->SetVehicleCollidersEnabled(false);
    Log::Info("COLLIDER OFF");
}

}  // namespace Quillo
