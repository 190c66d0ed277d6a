#pragma once

#include "engine/scene/time.h"

#include <string>

namespace Quillo {

/// The numbers are saved.
enum class ChoiceState { WaitingForChoice, FirstOption, SecondOption, ThirdOption };

/// A moral choice that was made and still shows, as it is saved.
struct Choice {
    /// Counts down by the frame's time, and tells whether it has run out.
    bool Tick() { return (remainingDuration -= Time::Delta()) < 0; }

    std::string choiceName;
    float remainingDuration = 0;  ///< Seconds of game time until the choice is offered again.
    ChoiceState currentChoiceState = ChoiceState::WaitingForChoice;

    bool operator==(const Choice&) const = default;
};

}  // namespace Quillo
