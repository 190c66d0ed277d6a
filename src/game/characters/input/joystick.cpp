/*
 * Turns a finger's position into a deflection and draws the knob to match. Each drag measures the
 * finger from the ring's middle in ring radii, applies the axis filter and then the virtual
 * HandleInput, where a subclass may also move the ring. Release sets the deflection back to zero.
 * Direction reads the same stored value, so knob and steering agree unless an axis snaps.
 */
#include "game/characters/input/joystick.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"

namespace Quillo {
namespace {

/// Half of each of the eight directions that a snapping stick knows, in degrees.
constexpr float kHalfSector = 22.5f;

}  // namespace

void Joystick::OnStart()
{
    // Sending the fields through their own setters turns negative values positive.
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    if (!GetObject().FindInParents<Canvas>())
        Log::Error("The Joystick is not placed inside a canvas");

    // OnPointerDrag takes the ring's position for its middle, which holds only with a centred
    // pivot.
    background->SetPivot(Anchor::kCenter);
    handle->Place(Anchor::kCenter, Anchor::kCenter, {}, handle->Size());
    for (Image* image : At(GetObject().Children(), 0)->FindAllInChildren<Image>(Search::IncludeInactive))
        m_joystickImageList.emplace_back(image);
}

void Joystick::OnPointerDrag(const Pointer& pointer)
{
    const Vec2 radius = background->Size() / 2.0f;
    const Vec2 offset = pointer.position - Vec2(background->GetTransform().Position());
    // With a ring 200 wide, a finger 50 to the right of the middle gives x = 0.5. A ring without
    // size gives zero instead of a division by zero.
    input = radius.x > 0 && radius.y > 0 ? offset / radius : Vec2(0);
    FormatInput();
    // The length is taken after FormatInput, so on a Horizontal stick only the sideways distance
    // counts.
    HandleInput(Length(input), Normalized(input), radius);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::OnPointerUp(const Pointer&)
{
    input = {};
    handle->SetAnchoredPosition({});
}

void Joystick::FormatInput()
{
    if (axisOptions == AxisOptions::Horizontal)
        input.y = 0;
    else if (axisOptions == AxisOptions::Vertical)
        input.x = 0;
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2)
{
    // With a dead zone of 0.2, a length of 0.2 reads zero, 0.5 stays 0.5 without rescaling, and
    // 1.6 is cut to 1.
    if (magnitude <= deadZone)
        input = {};
    else if (magnitude > 1)
        input = normalised;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const
{
    if (axisOptions == AxisOptions::Both) {
        // Degrees away from level: 0 is straight sideways, 90 straight up or down. At 10 only x is
        // kept, at 30 both axes are, and at 80 only y.
        const float offLevel = std::abs(Angle(Vec3(input, 0), kUp) - 90);
        if (snapAxis == AxisOptions::Horizontal ? offLevel > 90 - kHalfSector : offLevel < kHalfSector)
            return 0;
    }
    return glm::sign(value);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPosition) const
{
    const RectTransform& area = GetRect();
    // Moves the origin from the area's pivot to the ring's anchor. In an area 400 wide with its
    // pivot at 0.5 and the ring anchored at 0, a local x of 30 becomes 30 + 0.5 * 400 = 230.
    return area.ScreenToLocal(screenPosition) + (area.Pivot() - background->AnchorMax()) * area.Size();
}

void Joystick::ShowRingAt(Vec2 screenPosition)
{
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPosition));
    background->GetObject().SetActive(true);
}

void Joystick::HideRing() { background->GetObject().SetActive(false); }

void Joystick::PullRing(float magnitude, Vec2 normalised, Vec2 radius, float threshold)
{
    // Moves the ring by the excess alone: at a length of 1.5, a threshold of 1 and a radius of 100
    // it shifts by 50, which leaves the finger on the rim.
    if (magnitude > threshold)
        background->SetAnchoredPosition(background->AnchoredPosition() + normalised * (magnitude - threshold) * radius);
}

void Joystick::FollowVisibilitySetting()
{
    // The first call covers the value loaded at the start, the listener the later changes.
    GameDatas::WhenInitialized({this, &Joystick::InitJoystickVisibility});
    GameDatas::onJoystickVisibilityUpdated.Add(this, &Joystick::InitJoystickVisibility);
}

void Joystick::InitJoystickVisibility()
{
    const bool isVisible = m_forceJoystickVisibility || ApplicationManager::Datas().isJoystickVisible();
    for (const Handle<Image>& image : m_joystickImageList)
        image->SetEnabled(isVisible);
}

}  // namespace Quillo
