#pragma once

#include <cstdint>
#include <string>

namespace Quillo::Helpers::MathHelper {

/// A short text with a suffix for each power of 1000, in the display culture: 1999 is "1.99K". Digits are cut,
/// never rounded, and a value of at most `significantNumbers` digits stays whole.
std::string ConvertToEngineeringNotation(uint64_t value, int significantNumbers, int decimalCount);

/// From one range into another, without clamping; `resultMin` for an empty range.
float MapBetween(float value, float valueMin, float valueMax, float resultMin, float resultMax);

/// 1, 1, 1, 2, 3, 5 from level 0 on, and 0 below it. Saturates.
uint64_t Fibonnaci(int lv);

}  // namespace Quillo::Helpers::MathHelper
