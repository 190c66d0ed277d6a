#include "engine/camera/camera_noise.h"

#include "engine/base/random.h"

namespace Quillo {
namespace {

/// A smooth curve in -1..1 that swings to the other side, by a random amount, at every half of `time`.
float Wobble(double time, uint64_t seed)
{
    const double knot = std::floor(time * 2);
    const auto valueAt = [seed](int64_t index) {
        const float reach = RandomGenerator(seed << 32 ^ uint64_t(index)).Range(0.3f, 1.0f);
        return index % 2 == 0 ? reach : -reach;
    };
    const float t = glm::smoothstep(0.0f, 1.0f, float(time * 2 - knot));
    return Lerp(valueAt(int64_t(knot)), valueAt(int64_t(knot) + 1), t);
}

/// Each axis at a pace of its own, lest the camera shake along one diagonal.
Vec3 Wobble3(double time, uint64_t seed)
{
    return {Wobble(time, seed), Wobble(time * 1.17, seed + 1), Wobble(time * 0.79, seed + 2)};
}

}  // namespace

NoiseProfile NoiseProfile::Shake()
{
    return {{{.frequency = 6, .position = {0.1f, 0.1f, 0}, .rotation = {0, 0, 0.3f}},
             {.frequency = 13, .position = {0.04f, 0.04f, 0}, .rotation = {0.05f, 0.05f, 0}}}};
}

void CameraNoise::Disturb(float seconds, Vec3& position, Quat& rotation)
{
    m_phase += seconds * m_frequencyGain;
    if (m_amplitudeGain == 0)
        return;

    Vec3 shift;
    Vec3 turn;
    uint64_t seed = 0;
    for (const NoiseProfile::Wave& wave : m_profile.waves) {
        shift += wave.position * Wobble3(m_phase * wave.frequency, seed += 3);
        turn += wave.rotation * Wobble3(m_phase * wave.frequency, seed += 3);
    }
    position += rotation * (shift * m_amplitudeGain);
    rotation = rotation * FromEuler(turn * m_amplitudeGain);
}

}  // namespace Quillo
