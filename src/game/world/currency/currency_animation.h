#pragma once

#include "engine/base/enum_names.h"

#include <array>

namespace Quillo {

/// Between which two places the pieces of a transfer are seen to fly.
enum class CurrencyAnimation {
    None,
    WorldAndUI,
    WorldAndCharacter,
    WorldAndCharacterStack,
    CharacterAndUI,
    CharacterStackAndUI
};

inline constexpr std::array<std::string_view, 6> kCurrencyAnimationNames{
    "None", "WorldAndUI", "WorldAndCharacter", "WorldAndCharacterStack", "CharacterAndUI", "CharacterStackAndUI"};
constexpr const auto& NamesOf(CurrencyAnimation) { return kCurrencyAnimationNames; }

}  // namespace Quillo
