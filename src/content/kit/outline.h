#pragma once

#include "engine/base/math.h"

#include <vector>

namespace Quillo::Content {

/// The corners of a flat shape, either way round, whose sides do not cross. Those made here are centred on zero.
using Outline = std::vector<Vec2>;

Outline CircleOutline(float radius, int sides);
Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSegments = 3);
/// With one tip straight up.
Outline StarOutline(float outerRadius, float innerRadius, int tips = 5);

/// The same corners, with the inside on the left of each side.
Outline Anticlockwise(Outline outline);
/// Three corner numbers for each triangle of an anticlockwise outline, which may be concave.
std::vector<uint32_t> Triangulate(const Outline& outline);

}  // namespace Quillo::Content
