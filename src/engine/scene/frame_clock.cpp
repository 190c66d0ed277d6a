#include "engine/scene/frame_clock.h"

#include "engine/base/check.h"
#include "engine/base/math.h"
#include "engine/scene/time.h"

namespace Quillo {

void FrameClock::BeginFrame(double realSeconds)
{
    ++frame;
    real += realSeconds;
    const double frameTime = std::clamp(realSeconds, 0.0, double(Time::kMaxFrameTime));
    unscaledDelta = float(frameTime);
    delta = float(frameTime * scale);
    // Summed unrounded: single-precision frame times would put 60 frames at 60 a second past one second.
    now += frameTime * scale;
    unsimulated += frameTime * scale;
}

bool FrameClock::TakePhysicsStep()
{
    isInPhysicsStep = unsimulated + Time::kTolerance >= fixedStep;
    if (isInPhysicsStep)
        unsimulated -= fixedStep;
    return isInPhysicsStep;
}

float Time::Delta()
{
    const FrameClock& clock = GetSystem<FrameClock>();
    return clock.isInPhysicsStep ? clock.fixedStep : clock.delta;
}

float Time::UnscaledDelta() { return GetSystem<FrameClock>().unscaledDelta; }
double Time::Now() { return GetSystem<FrameClock>().now; }

double Time::Since(double then)
{
    // Whole steps of the tolerance: divided by an exact number, a whole span comes out exact.
    constexpr double kStepsPerSecond = 1e5;
    static_assert(kStepsPerSecond * Time::kTolerance == 1);
    return std::round((Now() - then) * kStepsPerSecond) / kStepsPerSecond;
}

double Time::Real() { return GetSystem<FrameClock>().real; }
uint64_t Time::Frame() { return GetSystem<FrameClock>().frame; }
float Time::Scale() { return GetSystem<FrameClock>().scale; }
void Time::SetScale(float scale) { GetSystem<FrameClock>().scale = std::max(0.0f, scale); }
float Time::FixedStep() { return GetSystem<FrameClock>().fixedStep; }

void Time::SetFixedStep(float seconds)
{
    Check(seconds > 1e-4f && std::isfinite(seconds), "the fixed step must be a positive time");
    GetSystem<FrameClock>().fixedStep = seconds;
}

float Time::StepFraction() { return Clamp01(float(GetSystem<FrameClock>().unsimulated) / FixedStep()); }

}  // namespace Quillo
