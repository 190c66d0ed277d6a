/*
 * Answers questions about the first two fingers and gives access to the joystick in use. The touch
 * queries read the platform's list on each call and keep nothing. The joystick is chosen in
 * OnJoystickTypeChanged, at the start and again on each signal from GameDatas, and the static
 * joystick methods reach it through ActiveJoystick.
 */
#include "game/characters/input/input_manager.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "game/characters/input/joystick.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"

namespace Quillo::InputControllers {
namespace {

const Touch* Finger(size_t index)
{
    // The index is a place in the touch list, not a finger's id, so a finger's index can change
    // when another one leaves the list.
    const std::span<const Touch> touches = Input::Touches();
    return TryAt(touches, index);
}

bool IsIn(size_t finger, TouchPhase phase)
{
    // A missing finger is in no phase, so the queries built on this are false without touches.
    const Touch* touch = Finger(finger);
    return touch && touch->phase == phase;
}

Vec3 PositionOf(size_t finger)
{
    const Touch* touch = Finger(finger);
    return touch ? Vec3(touch->position, 0) : Vec3(0);
}

void GateJoystick(bool canInput, std::string_view action)
{
    Joystick* joystick = InputManager::ActiveJoystick();
    if (!joystick) {
        Log::Error("InputManager - No active joystick");
        return;
    }
    joystick->canInput = canInput;
    // Letting go in both cases clears a deflection held before the stop, and a restart begins from
    // zero. An empty pointer will do, as no joystick here reads it on release.
    joystick->OnPointerUp({});
    Log::Info("InputManager - {} Joystick Input", action);
}

}  // namespace

void InputManager::OnRegistered() { GameDatas::onJoystickTypeUpdated.Add(this, &InputManager::OnJoystickTypeChanged); }

void InputManager::OnJoystickTypeChanged()
{
    // Both are switched off first, so the result does not depend on which one was showing. Both
    // handles must be set.
    m_fixedJoystick->GetObject().SetActive(false);
    m_dynamicJoystick->GetObject().SetActive(false);
    m_joystick = ApplicationManager::Datas().joystickIsDynamic() ? m_dynamicJoystick : m_fixedJoystick;
    m_joystick->GetObject().SetActive(true);
}

bool InputManager::TouchDown() { return IsIn(0, TouchPhase::Began); }
bool InputManager::IsTouching() { return IsIn(0, TouchPhase::Moved) || IsIn(0, TouchPhase::Stationary); }
bool InputManager::TouchUp() { return IsIn(0, TouchPhase::Ended); }
Vec3 InputManager::TouchPosition() { return PositionOf(0); }
int InputManager::TouchId() { return Finger(0) ? Finger(0)->id : -1; }

// The first finger must already be past its landing frame: two fingers that land together give
// false.
bool InputManager::TwoTouchDown() { return IsTouching() && IsIn(1, TouchPhase::Began); }

bool InputManager::IsTwoTouching()
{
    return IsIn(1, TouchPhase::Stationary) || (IsIn(1, TouchPhase::Moved) && IsTouching());
}

// True when either of two fingers lifts. If both lift in the same frame, IsTouching fails but
// TouchUp still makes it true.
bool InputManager::TwoTouchUp() { return Finger(1) && ((IsIn(1, TouchPhase::Ended) && IsTouching()) || TouchUp()); }
std::pair<Vec3, Vec3> InputManager::TwoTouchPosition() { return {PositionOf(0), PositionOf(1)}; }

Joystick* InputManager::ActiveJoystick() { return Instance() ? Instance()->m_joystick.Get() : nullptr; }

Vec2 InputManager::JoystickDirection()
{
    const Joystick* joystick = ActiveJoystick();
    return joystick ? joystick->Direction() : Vec2(0);
}

bool InputManager::JoystickIsMoving()
{
    const Joystick* joystick = ActiveJoystick();
    // Unlike JoystickDirection, this also asks canInput, so a stopped joystick never counts as
    // moving.
    return joystick && joystick->canInput && joystick->IsMoving();
}

void InputManager::StopJoystickInput() { GateJoystick(false, "Stop"); }
void InputManager::RestartJoystickInput() { GateJoystick(true, "Restart"); }

}  // namespace Quillo::InputControllers
