#pragma once

#include "engine/platform/input.h"

namespace Quillo {

class GameHost;

/// Plays the mouse wheel as two fingers in the middle of the screen that spread or close.
class WheelPinch {
public:
    explicit WheelPinch(GameHost& host) : m_host(host) {}

    /// Away from the player is positive, and spreads the fingers.
    void Turn(float notches);

    /// Once a frame.
    void Update();

private:
    void Feed(TouchPhase phase);

    GameHost& m_host;
    float m_gap = 0;      ///< Canvas pixels between the fingers; 0 while they are up.
    float m_pending = 0;  ///< Canvas pixels by which the gap has yet to grow.
};

}  // namespace Quillo
