/*
 * Shakes the live camera by writing the amplitude and frequency of its noise, either held by a
 * routine or eased to zero by a tween. Both forms first pass BeginShake, which refuses a weaker
 * shake and ends the running one, so the two never write at once. The blender's activation event
 * moves m_currentNoise to the new camera, and since routine and tween write through that handle, a
 * shake goes on there.
 */
#include "game/presentation/camera/screen_shake_helper.h"

#include "engine/camera/camera_blender.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"

namespace Quillo::Helpers {
namespace {

struct Preset {
    float gain;
    float duration;            ///< Seconds of game time.
    std::optional<Ease> ease;  ///< How the shake dies away; none holds it.
    float frequency;
};

Preset PresetOf(ShakePreset preset)
{
    switch (preset) {
    case ShakePreset::Light: return {0.5f, 0.5f, Ease::InSine, 1};
    case ShakePreset::Subtle: return {1, 0.2f, std::nullopt, 3};
    case ShakePreset::Hard: return {3, 0.5f, Ease::InOutSine, 3};
    case ShakePreset::Explosion: return {5, 2, Ease::OutSine, 0.05f};
    }
    // Reached only by a value outside the enumerators: a shake held for one second.
    return {1, 1, std::nullopt, 1};
}

constexpr float kStillFrequency = 1;

}  // namespace

void ScreenShakeHelper::OnCreate()
{
    if (m_brain)
        m_brain->onCameraActivated.Add(this, &ScreenShakeHelper::OnVirtualCameraActivated);
}

void ScreenShakeHelper::Shake(ShakePreset preset) { Shake(preset, PresetOf(preset).gain); }

void ScreenShakeHelper::Shake(ShakePreset preset, float overrideGain)
{
    // The override replaces the gain alone; duration, ease and frequency stay the preset's. Subtle
    // has no ease, so it is held for 0.2 seconds and then cut off.
    const Preset values = PresetOf(preset);
    if (values.ease)
        Shake(overrideGain, values.duration, *values.ease, values.frequency);
    else
        Shake(overrideGain, values.duration, values.frequency);
}

void ScreenShakeHelper::Shake(float gain, float duration, float frequency)
{
    if (BeginShake(gain))
        m_currentShakeSequence = StartRoutine(HoldCR(m_masterGain * gain, duration, frequency));
}

void ScreenShakeHelper::Shake(float gain, float duration, Ease ease, float frequency)
{
    if (!BeginShake(gain))
        return;
    // Set once, as the tween moves only the amplitude; SetCurrentNoise carries the frequency over
    // if the camera changes.
    m_currentNoise->m_frequencyGain = frequency;
    // Into whichever camera is live at each step, should another take over meanwhile.
    m_currentShakeTween = Tweens::Value(this, m_masterGain * gain, 0, duration,
                                        [this](float amplitude) {
                                            if (m_currentNoise)
                                                m_currentNoise->m_amplitudeGain = amplitude;
                                        })
                              .SetEase(ease)
                              .OnComplete(this, [this] {
                                  if (m_currentNoise)
                                      m_currentNoise->m_frequencyGain = kStillFrequency;
                              });
}

bool ScreenShakeHelper::BeginShake(float gain)
{
    // Compares with the amplitude of this moment, not with the gain the old shake began at. With a
    // master gain of 1, a Light shake (0.5) is refused after a Hard one (3) until that has decayed
    // to 0.5; an equal one passes.
    if (!m_currentNoise || m_masterGain * gain < m_currentNoise->m_amplitudeGain)
        return false;
    // Must follow the test above, because it zeroes the amplitude that the test reads.
    CancelShake();
    // Paused by the cancel, the old decay would otherwise wait for good.
    m_currentShakeTween.Kill();
    return true;
}

Routine ScreenShakeHelper::HoldCR(float total, float duration, float frequency)
{
    SetNoise(total, frequency);
    co_await Seconds(duration);
    SetNoise(0, kStillFrequency);
    // The routine is at its end, so its handle is dropped and a later cancel has nothing to stop.
    m_currentShakeSequence = {};
}

void ScreenShakeHelper::CancelShake()
{
    m_currentShakeSequence.Stop();
    m_currentShakeSequence = {};
    m_currentShakeTween.Pause();
    SetNoise(0, kStillFrequency);
}

void ScreenShakeHelper::SetNoise(float amplitude, float frequency) const
{
    if (!m_currentNoise)
        return;
    m_currentNoise->m_amplitudeGain = amplitude;
    m_currentNoise->m_frequencyGain = frequency;
}

void ScreenShakeHelper::SetCurrentNoise(CameraNoise* noise)
{
    CameraNoise* old = m_currentNoise;
    // Without this return, the same noise would be copied onto itself and then quieted below,
    // which would silence a running shake.
    if (old == noise)
        return;
    // Copied before the old noise is reset, or the new camera would receive zeros.
    if (old && noise) {
        noise->m_amplitudeGain = old->m_amplitudeGain;
        noise->m_frequencyGain = old->m_frequencyGain;
    }
    // The camera left behind is quieted, whichever form the shake has; otherwise a decay would leave it trembling.
    if (old) {
        old->m_amplitudeGain = 0;
        old->m_frequencyGain = kStillFrequency;
    }
    m_currentNoise = noise;
}

void ScreenShakeHelper::OnVirtualCameraActivated(VirtualCamera& camera, VirtualCamera*)
{
    SetCurrentNoise(&NoiseOf(camera.GetObject()));
}

CameraNoise& ScreenShakeHelper::NoiseOf(Object& camera)
{
    // Cameras that are gone no longer count.
    std::erase_if(m_cameraSetupList,
                  [](const ShakeCamera& entry) { return !entry.virtualCameraObject || !entry.noise; });
    for (const ShakeCamera& entry : m_cameraSetupList) {
        if (entry.virtualCameraObject == &camera)
            return *entry.noise;
    }
    CameraNoise* noise = camera.Find<CameraNoise>();
    if (!noise)
        noise = &camera.Add<CameraNoise>();
    // Assigned when a camera enters the list, whether its noise was found or has just been added.
    noise->m_profile = m_noiseProfile;
    m_cameraSetupList.push_back({camera, *noise});
    return *noise;
}

}  // namespace Quillo::Helpers
