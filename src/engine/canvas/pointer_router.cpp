/*
 * Follows a finger from press to lift and passes its touches on as calls to one control. Route
 * finds the press by the finger's id, brings its pointer up to date and hands it to Drag or End,
 * while Begin stores a new one. A press stays in m_presses until Route erases it after End. Drag
 * may give it to a control higher up that takes drags.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvases.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace Quillo {
namespace {

/// How far a finger travels before it is no longer a tap, in canvas pixels.
constexpr float kDragThreshold = 24;

void Send(Control* control, void (Control::*handler)(const Pointer&), const Pointer& pointer)
{
    // Tested anew for every call, since the handler before it may have ended the control.
    if (control && control->IsLive())
        Guarded([&] { (control->*handler)(pointer); });
}

Control* DragTakerAbove(const Control& control)
{
    for (const Object* object = control.GetObject().Parent(); object; object = object->Parent()) {
        if (Control* found = object->Find<Control>(); found && found->IsLive() && found->TakesDrags())
            return found;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::Route(const Touch& touch)
{
    const auto press = std::ranges::find(m_presses, touch.id, [](const Press& each) { return each.pointer.id; });
    if (press != m_presses.end()) {
        if (touch.phase != TouchPhase::Began) {
            press->pointer.delta = touch.position - press->pointer.position;
            press->pointer.position = touch.position;
            Drag(*press);
        }
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)
            return;
        // A touch that begins under an id still held ends the old press without a click, then
        // starts a new one below.
        End(*press, touch.phase == TouchPhase::Ended);
        m_presses.erase(press);
    }
    if (touch.phase == TouchPhase::Began)
        Begin(touch);
}

void PointerRouter::Begin(const Touch& touch)
{
    if (Control* control = Canvases::ControlAt(touch.position)) {
        m_presses.push_back({{.id = touch.id, .position = touch.position, .pressPosition = touch.position}, control});
        Send(control, &Control::OnPointerDown, m_presses.back().pointer);
    }
}

void PointerRouter::Drag(Press& press)
{
    if (!press.control || press.pointer.delta == Vec2(0))
        return;

    if (press.control->TakesDrags()) {
        Send(press.control, &Control::OnPointerDrag, press.pointer);
    } else if (Distance(press.pointer.position, press.pointer.pressPosition) > kDragThreshold) {
        if (Control* taker = DragTakerAbove(*press.control)) {
            // The press already belongs to the taker when the old control gets its up. In steps of
            // 10 pixels the third, at 30, passes 24, and the taker's first drag brings just those
            // last 10.
            Send(std::exchange(press.control, taker), &Control::OnPointerUp, press.pointer);
            Send(press.control, &Control::OnPointerDown, press.pointer);
            Send(press.control, &Control::OnPointerDrag, press.pointer);
        }
    }
}

void PointerRouter::End(const Press& press, bool mayClick)
{
    // Looked up before the up call, whose handler may change what lies under the finger.
    const bool isClick = mayClick && Canvases::ControlAt(press.pointer.position) == press.control;
    Send(press.control, &Control::OnPointerUp, press.pointer);
    if (isClick)
        Send(press.control, &Control::OnPointerClick, press.pointer);
}

}  // namespace Quillo
