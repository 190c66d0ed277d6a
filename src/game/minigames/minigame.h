#pragma once

#include "engine/base/enum_names.h"

#include <array>

namespace Quillo {

struct Minigame {
    /// The numbers are saved.
    enum class Type { BasketBall, Lowrider };
};

inline constexpr std::array<std::string_view, 2> kMinigameNames{"BasketBall", "Lowrider"};
constexpr const auto& NamesOf(Minigame::Type) { return kMinigameNames; }

/// The saved results of one kind of minigame.
struct MinigameSave {
    int numWin = 0;
    int numLose = 0;
    int numGames = 0;         ///< Won, lost or cancelled.
    int difficultyLevel = 0;  ///< One up for a win and one down for a loss, never below 0.
};

}  // namespace Quillo
