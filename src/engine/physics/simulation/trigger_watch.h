#pragma once

#include "engine/physics/simulation/collider_set.h"

namespace Quillo {

struct TriggerReport {
    enum class Kind { Exit, Stay, Enter };

    Kind kind;
    float moment;  ///< When in the step it came in, in 0..1.
    ColliderId first;
    ColliderId second;

    auto operator<=>(const TriggerReport&) const = default;
};

/// Keeps track of what is inside which trigger.
class TriggerWatch {
public:
    void Update(const ColliderSet& colliders);

    /// What the last update found: exits, then stays, then entries in the order in which they were made.
    /// A collider that is no longer live is still reported to leave.
    const std::vector<TriggerReport>& Reports() const { return m_reports; }

private:
    using Pair = std::pair<ColliderId, ColliderId>;

    void Examine(const ColliderProxy& visitor, const ColliderProxy& trigger);

    std::vector<Pair> m_wasInside;  ///< Sorted.
    std::vector<Pair> m_inside;
    std::vector<TriggerReport> m_reports;
};

}  // namespace Quillo
