#include "engine/scene/clock.h"

#include "engine/base/check.h"
#include "engine/base/math.h"
#include "engine/scene/time.h"

namespace Quillo {

void Clock::BeginFrame(double realSeconds)
{
    ++frame;
    real += realSeconds;
    unscaledDelta = std::clamp(float(realSeconds), 0.0f, Time::kMaxFrameTime);
    delta = unscaledDelta * scale;
    now += delta;
    unsimulated += delta;
}

bool Clock::TakePhysicsStep()
{
    isInPhysicsStep = unsimulated + Time::kTolerance >= fixedStep;
    if (isInPhysicsStep)
        unsimulated -= fixedStep;
    return isInPhysicsStep;
}

float Time::Delta()
{
    const Clock& clock = GetSystem<Clock>();
    return clock.isInPhysicsStep ? clock.fixedStep : clock.delta;
}

float Time::UnscaledDelta() { return GetSystem<Clock>().unscaledDelta; }
double Time::Now() { return GetSystem<Clock>().now; }
double Time::Real() { return GetSystem<Clock>().real; }
uint64_t Time::Frame() { return GetSystem<Clock>().frame; }
float Time::Scale() { return GetSystem<Clock>().scale; }
void Time::SetScale(float scale) { GetSystem<Clock>().scale = std::max(0.0f, scale); }
float Time::FixedStep() { return GetSystem<Clock>().fixedStep; }

void Time::SetFixedStep(float seconds)
{
    Check(seconds > 1e-4f && std::isfinite(seconds), "the fixed step must be a positive time");
    GetSystem<Clock>().fixedStep = seconds;
}

float Time::StepFraction() { return Clamp01(float(GetSystem<Clock>().unsimulated) / FixedStep()); }

}  // namespace Quillo
