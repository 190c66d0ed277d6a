#pragma once

#include "engine/base/event.h"
#include "game/characters/character_behaviour.h"

namespace Quillo {

/// Has the player look bored when he has done nothing for a while. Time spent on a panel or a popup does not count.
class PlayerAFK final : public CharacterBehaviour {
public:
    static inline StaticEvent<> onPlayerStartAFK;
    static inline StaticEvent<> onPlayerStopAFK;

    bool IsAFK() const { return m_isAFK; }
    void SetIsAFK(bool isAFK);
    /// Seconds, up to the configured threshold.
    float AFKTimer() const { return m_afkTimer; }
    void SetAFKTimer(float seconds);
    void ResetAFKTimer() { SetAFKTimer(0); }

    /// Pauses do not nest.
    void StopIncrement() { m_incrementAFKTimer = false; }
    /// Counts again, from 0.
    void RestartIncrement();

private:
    void OnStart() override;
    void OnUpdate() override;

    bool m_isAFK = false;
    bool m_incrementAFKTimer = true;
    float m_afkTimer = 0;
};

}  // namespace Quillo
