#pragma once

#include "engine/base/enum_names.h"

#include <array>

namespace Quillo {

/// What a station is robbed with, and the kind of a weapon. The numbers are saved.
enum class ToolType { Crowbar, WheelTool, Gun, Bat, Fist };

inline constexpr std::array<std::string_view, 5> kToolNames{"Crowbar", "WheelTool", "Gun", "Bat", "Fist"};
constexpr const auto& NamesOf(ToolType) { return kToolNames; }

}  // namespace Quillo
