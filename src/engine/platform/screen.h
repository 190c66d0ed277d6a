#pragma once

#include "engine/base/math.h"

/// The screen as the game sees it: canvas pixels from the bottom left, whatever the window's size.
namespace Quillo::Screen {

inline constexpr float kWidth = 1080;
inline constexpr float kMinHeight = 1920;
inline constexpr float kDefaultHeight = 2340;
inline constexpr float kMaxHeight = 2520;

Vec2 Size();

/// For the window and the driver: gives the screen the shape of a window of that many pixels.
void FitWindow(Int2 windowPixels);
Int2 WindowSize();
/// The window's pixels that the screen covers, from the bottom left; the rest is bars.
Rect Viewport();

/// Wishes that the frame loop follows.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool VerticalSync();
void SetVerticalSync(bool enabled);

}  // namespace Quillo::Screen
