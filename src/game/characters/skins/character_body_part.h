#pragma once

#include <array>
#include <string_view>

namespace Quillo {

/// Where on a skin something can be held.
enum class CharacterBodyPart { RightHand, LeftHand, Spine, RightFoot, LeftFoot };

inline constexpr std::array<std::string_view, 5> kBodyPartNames{"RightHand", "LeftHand", "Spine", "RightFoot",
                                                                "LeftFoot"};

}  // namespace Quillo
