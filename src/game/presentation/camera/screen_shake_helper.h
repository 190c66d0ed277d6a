#pragma once

#include "engine/camera/camera_noise.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class CameraBlender;
class VirtualCamera;

namespace Helpers {

enum class ShakePreset { Light, Subtle, Hard, Explosion };

/// On the main camera: shakes whichever virtual camera is live, through its noise, and carries a shake over when
/// another takes over. A weaker shake never cuts a stronger one short.
class ScreenShakeHelper final : public Component {
public:
    /// A camera that is seen the first time is given its noise.
    struct ShakeCamera {
        Handle<Object> virtualCameraObject;
        Handle<CameraNoise> noise;
    };

    NoiseProfile m_noiseProfile;  ///< For cameras that lack a noise of their own.
    float m_masterGain = 1;       ///< Multiplies every gain.
    Handle<CameraBlender> m_brain;

    void Shake(ShakePreset preset);
    void Shake(ShakePreset preset, float overrideGain);
    /// Holds the shake for `duration` seconds, then stops it.
    void Shake(float gain, float duration, float frequency);
    /// Dies away over `duration` seconds along the ease.
    void Shake(float gain, float duration, Ease ease, float frequency);
    void CancelShake();
    void ClearCameraList() { m_cameraSetupList.clear(); }

    /// Null until a virtual camera has been live.
    CameraNoise* CurrentNoise() const { return m_currentNoise; }
    void SetCurrentNoise(CameraNoise* noise);

private:
    void OnCreate() override;
    void OnVirtualCameraActivated(VirtualCamera& camera, VirtualCamera* previous);
    CameraNoise& NoiseOf(Object& camera);
    /// False, and nothing changes, when it would weaken a stronger shake or there is no camera to shake.
    bool BeginShake(float gain);
    void SetNoise(float amplitude, float frequency) const;
    Routine HoldCR(float total, float duration, float frequency);

    std::vector<ShakeCamera> m_cameraSetupList;
    Handle<CameraNoise> m_currentNoise;
    RoutineHandle m_currentShakeSequence;
    Tween m_currentShakeTween;
};

}  // namespace Helpers
}  // namespace Quillo
