#pragma once

#include "engine/base/math.h"
#include "engine/canvas/board.h"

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

struct VisibleBoard {
    const Board* board;
    std::string name;  ///< Of its object.
    Rect rect;         ///< The part that is on the screen and inside its masks.
    Board::Layer layer;
    std::string follows;  ///< The name of the object that it belongs to; empty for none.
    /// Its own, and not those of the boards within it. Each rectangle is what the letters cover, as they are fitted
    /// into their label, whether or not that is inside the board.
    std::vector<VisibleText> texts;
};

/// In drawing order. What is faded out, scaled to nothing, masked or off the screen is left out; what is merely
/// covered is not.
std::vector<VisibleText> VisibleTexts();
std::vector<VisibleControl> VisibleControls();
std::vector<VisibleBoard> VisibleBoards();

}  // namespace Canvases
}  // namespace Quillo
