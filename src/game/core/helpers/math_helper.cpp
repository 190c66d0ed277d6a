/*
 * Formats large numbers for display, maps ranges and computes a capped Fibonacci sequence.
 */
#include "game/core/helpers/math_helper.h"

#include "engine/base/saturate.h"
#include "game/core/app/application_manager.h"

#include <array>

namespace Quillo::Helpers::MathHelper {
namespace {

constexpr std::array EndLetters{"", "K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No", "Dc", "Un", "Du"};

}  // namespace

std::string ConvertToEngineeringNotation(uint64_t value, int significantNumbers, int decimalCount)
{
    std::string digits = std::to_string(value);
    const int count = int(digits.size());
    if (count <= significantNumbers)
        return digits;

    // The leading group has one to three digits. For 1234567 with 3 significant digits and 2
    // decimals, lead is 1, the decimals are "23" and the suffix index is 6 / 3, which gives
    // "1.23M".
    const int lead = (count - 1) % 3 + 1;
    std::string decimals = digits.substr(lead, std::max(std::min(significantNumbers - lead, decimalCount), 0));
    // If every decimal is 0, the search returns npos, npos + 1 wraps to 0 and the whole text is
    // erased, so no separator is added.
    decimals.erase(decimals.find_last_not_of('0') + 1);

    digits.resize(lead);
    if (!decimals.empty())
        digits += ApplicationManager::currentCulture->decimalSeparator + decimals;
    return digits + EndLetters[(count - 1) / 3];
}

float MapBetween(float value, float valueMin, float valueMax, float resultMin, float resultMax)
{
    if (valueMax == valueMin)
        return resultMin;
    // Measured from the upper end, so valueMax gives exactly resultMax.
    return resultMax + (value - valueMax) * (resultMax - resultMin) / (valueMax - valueMin);
}

uint64_t Fibonnaci(int lv)
{
    if (lv < 0)
        return 0;
    uint64_t previous = 0;
    uint64_t current = 1;
    for (int level = 1; level < lv && current != UINT64_MAX; ++level)
        previous = std::exchange(current, SaturatingAdd(current, previous));
    return current;
}

}  // namespace Quillo::Helpers::MathHelper
