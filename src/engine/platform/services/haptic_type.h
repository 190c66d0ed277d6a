/*
 * Numbers the kinds of vibration from 0 and lists their names in the same order.
 */
#pragma once

#include <array>
#include <string_view>

namespace Quillo {

/// The configuration refers to these by number.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    // Stays last: Haptics::Play accepts only what lies below it. A new kind also needs its name at
    // the same place in the array.
    None
};

inline constexpr std::array<std::string_view, 10> kHapticTypeNames = {
    "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};

}  // namespace Quillo
