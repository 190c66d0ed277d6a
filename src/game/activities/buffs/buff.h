#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/time.h"

#include <array>

namespace Quillo {

/// The numbers are saved.
enum class BuffType {
    Speed,  ///< The motorbike may be ridden.
    Money,  ///< Cash gains are doubled.
    Task,   ///< Stations work faster.
};

inline constexpr std::array<std::string_view, 3> kBuffNames{"Speed", "Money", "Task"};
constexpr const auto& NamesOf(BuffType) { return kBuffNames; }

/// A running buff, as it is saved. Times are seconds of game time.
struct Buff {
    Buff() = default;
    Buff(float granted, float total, BuffType type)
        : duration(granted),
          totalDuration(total),
          remaingDuration(granted),
          buffType(type),
          unlockUnlimited(type == BuffType::Speed)
    {
    }

    /// Counts down by the frame's time, and tells whether it has run out.
    bool Tick() { return !unlockUnlimited && (remaingDuration -= Time::Delta()) < 0; }

    float duration = 0;       ///< As granted, or as added up.
    float totalDuration = 0;  ///< What a full gauge stands for.
    float remaingDuration = 0;
    BuffType buffType = BuffType::Speed;
    bool unlockUnlimited = false;

    bool operator==(const Buff&) const = default;
};

}  // namespace Quillo
