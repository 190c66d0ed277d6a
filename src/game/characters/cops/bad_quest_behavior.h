#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class Character;

/// Whether the player is up to something that cops punish: fighting, or handling what a quest forbids. A player who has
/// just been revived or let go gets a moment's grace, in which he is never doing bad.
class BadQuestBehavior final : public Component {
public:
    Handle<Character> character;

    static constexpr float kGraceTime = 3;  ///< Seconds after a revive or a release.

    bool IsDoingBad() const { return m_isDoingBad; }
    /// Raising the flag is refused during the grace; lowering it always counts.
    void SetIsDoingBad(bool isDoingBad);

private:
    bool m_isDoingBad = false;
};

}  // namespace Quillo
