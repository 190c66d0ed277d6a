#pragma once

#include "driver/core/command.h"
#include "engine/base/math.h"

namespace Quillo::Drive {

/// `[x, y, width, height]` in whole canvas pixels.
Json ToJson(const Rect& rect);

/// What is drawn over the world, and where it crowds, for `screen`: the `player`'s rectangle, the `boards`, the
/// `clashes` between them, and `playerCover`, the largest share of the player that one board covers.
///
/// A clash is two boards that overlap (unless one holds the other, or one is a popup and dims the other), a text
/// that leaves its board, or a board that covers more than a tenth of the player. A popup counts against the
/// player only if it belongs to something in the city: a modal panel dims him with the rest. A board within another
/// is a part of it.
Json DescribeBoards();

}  // namespace Quillo::Drive
