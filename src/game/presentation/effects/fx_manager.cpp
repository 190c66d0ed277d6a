/*
 * Gives the game one place for screen fades, one-shot particles, screen shake and vibration. Fades
 * are handed to FadeManager and end in an action raised for whoever waits. Repeated vibration is
 * metered: callers add their frame or step time, a pulse plays when a full tick has gathered, and
 * a routine resets the count once the calls stop.
 */
#include "game/presentation/effects/fx_manager.h"

#include "engine/canvas/image.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/time.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/fades/fade_manager.h"

namespace Quillo {
namespace {

float FadeTime() { return ApplicationManager::Config().ui.fadeTransitionDuration; }

}  // namespace

void FXManager::OnRegistered()
{
    if (!m_fadeImg)
        return;
    if (!m_fadeColors.empty())
        m_fadeImg->m_color = m_fadeColors.front();
    m_fadeImg->GetObject().SetActive(false);
}

void FXManager::ShowBlackScreen() { FadeManager::ShowBlackScreen(); }
void FXManager::FadeIn(float delay) { StartRoutine(FadeInCR(delay)); }

Routine FXManager::FadeInCR(float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    // The two classes name fades from opposite sides: FadeIn here is FadeManager's FadeOut, and
    // FadeOut here is its FadeIn.
    FadeManager::FadeOut(FadeTime(), {this, [] { onFadeInFinishedAction.RaiseOnce(); }});
}

void FXManager::FadeOut() { FadeManager::FadeIn(FadeTime(), {this, &FXManager::OnCovered}); }

void FXManager::OnCovered()
{
    if (m_fadeImg)
        m_fadeImg->GetObject().SetActive(false);
    onFadeOutFinishedAction.RaiseOnce();
}

void FXManager::Spawn(const Template<ParticleEmitter>& effect, Transform* parent, Vec3 position)
{
    if (!effect)
        return;
    // The new emitter's handle is dropped, so it has to remove itself when done.
    effect.Instantiate(parent, [position](ParticleEmitter& emitter) {
        emitter.GetTransform().SetPosition(position);
        emitter.m_playsOnEnable = true;
        emitter.m_destroysWhenDone = true;
    });
}

void FXManager::SpawnSplash(Vec3 position)
{
    if (const FXManager* self = Instance())
        Spawn(self->m_splashEffect, nullptr, {position.x, self->m_waterLevel, position.z});
}

void FXManager::SpawnSmoke(Vec3 position)
{
    if (const FXManager* self = Instance())
        Spawn(self->m_smokePSPrefab, nullptr, position);
}

void FXManager::SpawnConffetiOnCameraPos()
{
    Camera* camera = ApplicationManager::MainCamera();
    // Parented to the camera, so that the emitter moves along with it.
    if (const FXManager* self = Instance(); self && camera)
        Spawn(self->m_confettiPSPrefab, &camera->GetTransform(), camera->GetTransform().Position());
}

void FXManager::ShakeScreen(Helpers::ShakePreset preset)
{
    if (const FXManager* self = Instance(); self && self->m_screenShakeHelper)
        self->m_screenShakeHelper->Shake(preset);
}

void FXManager::LaunchVibration(HapticType strength) const
{
    if (ApplicationManager::Datas().isVibrationActive())
        Platform::Current().haptics.Play(strength);
}

void FXManager::LaunchVibrationOnUpdate(HapticType strength) { AddVibrationTime(Time::Delta(), strength); }
void FXManager::LaunchVibrationOnFixedUpdate(HapticType strength) { AddVibrationTime(Time::FixedStep(), strength); }

void FXManager::AddVibrationTime(float seconds, HapticType strength)
{
    if (!ApplicationManager::Datas().isVibrationActive())
        return;
    // Update and fixed-step callers share this count, so both in one frame add up.
    m_currentVibrationSpamTime += seconds;
    CheckVibrationTime(strength);
}

void FXManager::CheckVibrationTime(HapticType strength)
{
    const GameConfig::ApplicationConfig& config = ApplicationManager::Config().application;
    if (m_currentVibrationSpamTime >= config.vibrationOnUpdateTick) {
        // Takes off one tick instead of clearing, so the surplus carries over. With a tick of 0.25
        // and calls of 0.1 seconds from an empty count, the third call plays and leaves 0.05. One
        // call plays at most once, however long its time.
        m_currentVibrationSpamTime -= config.vibrationOnUpdateTick;
        Platform::Current().haptics.Play(strength);
    }
    // Each call winds the timer up again. An old value of zero or less means that no reset routine
    // is counting down, so one is started just then.
    if (std::exchange(m_currentVibrationResetTimer, config.vibrationOnUpdateResetTimer) <= 0)
        StartRoutine(ResetVibrationDelayCR());
}

Routine FXManager::ResetVibrationDelayCR()
{
    while (m_currentVibrationResetTimer > 0) {
        co_await NextFrame();
        m_currentVibrationResetTimer -= Time::Delta();
    }
    m_currentVibrationResetTimer = 0;
    // Left at a full tick, so that the first call after a pause plays at once.
    m_currentVibrationSpamTime = ApplicationManager::Config().application.vibrationOnUpdateTick;
}

}  // namespace Quillo
