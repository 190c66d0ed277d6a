#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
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

private:
    void OnRegistered() override;
    Routine FadeInCR(float delay);
    void OnCovered();
    /// Nothing without a template.
    static void Spawn(const Template<ParticleEmitter>& effect, Transform* parent, Vec3 position);
};

}  // namespace Quillo
