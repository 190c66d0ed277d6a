#pragma once

#include "engine/base/enum_names.h"

#include <array>

namespace Quillo {

/// The set of hidden collectibles of each city. The numbers are saved.
enum class CollectibleType { BROKELYN, NEVYORK, LASVEGAS, MIAMI };

inline constexpr std::array<std::string_view, 4> kCollectibleNames{"BROKELYN", "NEVYORK", "LASVEGAS", "MIAMI"};
constexpr const auto& NamesOf(CollectibleType) { return kCollectibleNames; }

}  // namespace Quillo
