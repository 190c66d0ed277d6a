#pragma once

#include <cstdint>

/// The clocks of the running frame, in seconds.
namespace Quillo::Time {

/// The longest stretch of game time that one frame may cover, however long it took.
inline constexpr float kMaxFrameTime = 0.1f;

/// Times this close count as equal, so that six frames at 60 a second make a tenth of a second.
inline constexpr double kTolerance = 1e-5;

/// Game time since the last frame; the fixed step inside a physics step.
float Delta();
/// The capped frame time, whatever the time scale.
float UnscaledDelta();

/// Game time since the launch.
double Now();
/// Real time since the launch. It counts on while the game is in the background.
double Real();
uint64_t Frame();

/// How fast game time runs: 0 stops it, with the tweens and the physics.
float Scale();
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);

/// How far the frame has run past the last physics step, in 0..1 of a step.
float StepFraction();

}  // namespace Quillo::Time
