#pragma once

#include "engine/base/math.h"

#include <span>

namespace Quillo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Canvas pixels, from the bottom left.
    Vec2 delta;     ///< Since the last frame.
};

/// Letters are their upper-case character: `Key('N')`.
enum class Key { Back = 27, Space = 32 };

/// What the fingers and keys did for this frame.
namespace Input {

/// At most two, oldest first, over the interface or not. A finger always shows Began for one frame and Ended for a
/// later one, however short the tap.
std::span<const Touch> Touches();

bool WasPressed(Key key);
bool WasAnyKeyPressed();

/// Letter keys are dropped unless this is on.
void EnableLetterKeys(bool enabled);

/// For the window and the driver: what is fed shows from the next frame.
void FeedTouch(int id, TouchPhase phase, Vec2 position);
void FeedKey(Key key);

}  // namespace Input
}  // namespace Quillo
