#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace Quillo {

class Control;
class Object;
struct OverlayList;

/// All live canvases together, as the window and the driver see them.
namespace Canvases {

/// Replaces the contents of `list` with this frame's interface.
void Paint(OverlayList& list);

/// The topmost object that stops a pointer at that canvas pixel, or null.
Object* HitTest(Vec2 point);
/// The control that a finger there would press, or null.
Control* ControlAt(Vec2 point);

struct VisibleText {
    std::string text;  ///< Without its tags.
    Rect rect;
};

struct VisibleControl {
    Control* control;
    std::string name;   ///< Of its object.
    std::string label;  ///< The first visible text inside it.
    Rect rect;          ///< The part that is on the screen and inside its masks.
    bool isEnabled;
};

/// In drawing order. What is faded out, scaled to nothing, masked or off the screen is left out; what is merely
/// covered is not.
std::vector<VisibleText> VisibleTexts();
std::vector<VisibleControl> VisibleControls();

}  // namespace Canvases
}  // namespace Quillo
