/*
 * Drives the screen covers as tweens, one at a time for each effect, because Run() kills the last
 * before it stores the next. SimpleFade animates its image's alpha, while LogoFade animates the
 * size of its window, where 0 is full cover. Reveals go through RunAndHide(), which switches the
 * layer off only after the callback has returned, so that callback may already begin the next
 * cover.
 */
#include "game/ui/fades/fade_effects.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {

void BaseFadeEffect::Run(Tween fade, bool blockRaycast, Callback<> onComplete)
{
    m_tween.Kill();
    m_blockModal->SetActive(blockRaycast);
    m_tween = fade.OnComplete(std::move(onComplete));
}

void BaseFadeEffect::RunAndHide(Tween fade, bool blockRaycast, Callback<> onComplete, Handle<Object> layer)
{
    // Two signs tell that the callback has covered the screen again: an active tween, or a changed
    // count after ShowBlackScreen(), which leaves no tween. Hiding the layer then would take the
    // new cover away.
    const auto finish = [=, this] {
        const uint32_t coversBefore = m_coverCount;
        onComplete();
        if (!m_tween.IsActive() && m_coverCount == coversBefore)
            layer->SetActive(false);
    };
    Run(fade, blockRaycast, {this, finish});
}

void SimpleFade::FadeIn(float fadeTime, Callback<> onComplete, bool blockRaycast)
{
    Run(Tweens::Fade(m_image, 1, fadeTime), blockRaycast, std::move(onComplete));
}

void SimpleFade::FadeOut(float fadeTime, Callback<> onComplete, bool blockRaycast)
{
    RunAndHide(Tweens::Fade(m_image, 0, fadeTime), blockRaycast, std::move(onComplete), m_blockModal);
}

void LogoFade::ShowBlackScreen()
{
    m_tween.Kill();
    ++m_coverCount;
    ShowAtSize(0);
}

void LogoFade::FadeIn(float fadeTime, Callback<> onComplete, bool blockRaycast)
{
    Run(Resize(GetTargetScale(), 0, fadeTime).SetEase(Ease::OutCubic), blockRaycast, std::move(onComplete));
}

void LogoFade::FadeOut(float fadeTime, Callback<> onComplete, bool blockRaycast)
{
    RunAndHide(Resize(0, GetTargetScale(), fadeTime).SetEase(Ease::InCirc), blockRaycast, std::move(onComplete),
               GetObject());
}

void LogoFade::CheckInit() { m_midHorizontalLayoutElement->SetWidth(m_verticalRectTransform->Size().x); }

float LogoFade::GetTargetScale() const
{
    // The longer side counts in either orientation: a ratio of 2 on a screen of 1080 by 1920 gives
    // 3840.
    return ApplicationManager::Config().ui.fadeScaleRatio * std::max(Screen::Size().x, Screen::Size().y);
}

void LogoFade::SetIconSize(float size) { m_logoLayoutElement->SetSize(Vec2(size)); }

void LogoFade::ShowAtSize(float size)
{
    CheckInit();
    GetObject().SetActive(true);
    SetIconSize(size);
}

Tween LogoFade::Resize(float from, float to, float duration)
{
    // The layer is active and at its starting size before the tween takes its first step.
    ShowAtSize(from);
    return Tweens::Value(this, from, to, duration, [this](float size) { SetIconSize(size); });
}

}  // namespace Quillo
