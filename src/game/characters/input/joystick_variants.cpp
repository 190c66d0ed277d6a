/*
 * Varies where the ring stands and when it is shown, and leaves the deflection to Joystick. On a
 * press the overrides place the ring before they call the base method, because the base measures
 * the finger from the ring's position. VariableJoystick makes the same choices at run time from
 * joystickType.
 */
#include "game/characters/input/joystick_variants.h"

#include "engine/scene/object.h"

namespace Quillo {

void FloatingJoystick::OnStart()
{
    Joystick::OnStart();
    FollowVisibilitySetting();
    HideRing();
}

void FloatingJoystick::OnPointerDown(const Pointer& pointer)
{
    if (!canInput)
        return;
    // With the ring already centred on the finger, the base measures no offset, so a press alone
    // does not steer.
    ShowRingAt(pointer.position);
    Joystick::OnPointerDown(pointer);
}

void FloatingJoystick::OnPointerUp(const Pointer& pointer)
{
    HideRing();
    Joystick::OnPointerUp(pointer);
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius)
{
    // The length was measured before the pull and is passed on unchanged, so a finger beyond the
    // rim still gives full deflection.
    PullRing(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius);
}

void VariableJoystick::OnStart()
{
    Joystick::OnStart();
    // Read before a press can move the ring; SetMode returns it here when the mode becomes Fixed.
    fixedPosition = background->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMode(JoystickType type)
{
    joystickType = type;
    if (type == JoystickType::Fixed)
        background->SetAnchoredPosition(fixedPosition);
    // In the other two modes the ring stays hidden until a press shows it.
    background->GetObject().SetActive(type == JoystickType::Fixed);
}

void VariableJoystick::OnPointerDown(const Pointer& pointer)
{
    if (joystickType != JoystickType::Fixed)
        ShowRingAt(pointer.position);
    Joystick::OnPointerDown(pointer);
}

void VariableJoystick::OnPointerUp(const Pointer& pointer)
{
    if (joystickType != JoystickType::Fixed)
        HideRing();
    Joystick::OnPointerUp(pointer);
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius)
{
    if (joystickType == JoystickType::Dynamic)
        PullRing(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace Quillo
