#pragma once

/// The game's canvases from back to front. What the phone itself draws lies above them all.
namespace Quillo::Content::SortOrder {

enum : int { kJoystick = -20, kWorldDisplays = -10, kInterface = 0, kFlyingIcons = 10, kFades = 20, kLoading = 30 };

}  // namespace Quillo::Content::SortOrder
