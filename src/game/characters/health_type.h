#pragma once

#include "engine/base/enum_names.h"

#include <array>

namespace Quillo {

/// Whose life it is: tells listeners what has died.
enum class HealthType { PLAYER, PEDESTRIAN, BROKELIN_GANG, NEWVORK_GANG, LASVAGOS_GANG, MIAMI_GANG };

inline constexpr std::array<std::string_view, 6> kHealthTypeNames{"PLAYER",       "PEDESTRIAN",    "BROKELIN_GANG",
                                                                  "NEWVORK_GANG", "LASVAGOS_GANG", "MIAMI_GANG"};
constexpr const auto& NamesOf(HealthType) { return kHealthTypeNames; }

}  // namespace Quillo
