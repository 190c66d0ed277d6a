#pragma once

#include "engine/scene/runtime.h"

namespace Quillo {

/// What the Time functions read. Private to the scene layer.
struct FrameClock : System {
    void BeginFrame(double realSeconds);
    /// Takes one fixed step off the time that the physics is behind, if it is that far behind.
    bool TakePhysicsStep();

    double now = 0;
    double real = 0;
    double unsimulated = 0;
    uint64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 1.0f / 60;
    bool isInPhysicsStep = false;
};

}  // namespace Quillo
