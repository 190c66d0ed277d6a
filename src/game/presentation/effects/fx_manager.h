#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/platform/services/haptics.h"
#include "engine/scene/template.h"
#include "game/core/containers/singleton.h"
#include "game/presentation/camera/screen_shake_helper.h"

namespace Quillo {

class Image;
class ParticleEmitter;

/// The scene's effects: its fades, splashes, smoke and confetti. Its fades are named for the scene and not for the
/// cover: FadeIn() reveals, FadeOut() covers.
class FXManager final : public Singleton<FXManager> {
public:
    Template<ParticleEmitter> m_confettiPSPrefab;
    Template<ParticleEmitter> m_smokePSPrefab;
    Template<ParticleEmitter> m_splashEffect;
    float m_waterLevel = -2.6f;       ///< Where splashes rise from.
    Handle<Image> m_fadeImg;          ///< Optional: a cover of its own, hidden at first.
    std::vector<Color> m_fadeColors;  ///< The first is the cover's.
    Handle<Helpers::ScreenShakeHelper> m_screenShakeHelper;

    static inline StaticEvent<> onFadeInFinishedAction;   ///< Emptied when it is raised.
    static inline StaticEvent<> onFadeOutFinishedAction;  ///< Likewise.

    void ShowBlackScreen();
    /// Reveals the scene after `delay` seconds.
    void FadeIn(float delay);
    /// Covers it.
    void FadeOut();

    /// On the water below that point.
    static void SpawnSplash(Vec3 position);
    static void SpawnSmoke(Vec3 position);
    /// Before the camera's eyes.
    static void SpawnConffetiOnCameraPos();
    static void ShakeScreen(Helpers::ShakePreset preset);

    // Vibrations that heed the player's setting; the repeated ones keep to the configured tick while something lasts.

    void LaunchVibration(HapticType strength) const;
    /// At every frame while it lasts.
    void LaunchVibrationOnUpdate(HapticType strength);
    /// At every physics step while it lasts.
    void LaunchVibrationOnFixedUpdate(HapticType strength);

private:
    void OnRegistered() override;
    Routine FadeInCR(float delay);
    void OnCovered();
    /// Nothing without a template.
    static void Spawn(const Template<ParticleEmitter>& effect, Transform* parent, Vec3 position);
    void AddVibrationTime(float seconds, HapticType strength);
    void CheckVibrationTime(HapticType strength);
    /// After a pause in the calls, the next one vibrates at once.
    Routine ResetVibrationDelayCR();

    float m_currentVibrationSpamTime = 0;    ///< Seconds gathered towards the next tick.
    float m_currentVibrationResetTimer = 0;  ///< Seconds until a pause counts.
};

}  // namespace Quillo
