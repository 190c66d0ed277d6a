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
/// Game time since `then`, a reading of Now(), to the nearest tolerance: 900 frames at 60 a second read 15 s
/// exactly, so that a wait compared with it ends on its own frame, neither one early nor one late.
double Since(double then);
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
