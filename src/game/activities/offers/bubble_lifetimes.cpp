/*
 * Gives two kinds of bubble a timed life: one lasts until its radial image has emptied, the other
 * crosses the screen back and forth on a wave until its timer runs out. Both end through
 * `Despawn`, whose routine flags the bubble as despawning, switches its hit box off, punches and
 * shrinks the graphic and then destroys the object. The disable hooks read that flag, so a bubble
 * disabled during its ending is destroyed at once and cannot return half shrunk.
 */
#include "game/activities/offers/bubble_lifetimes.h"

#include "engine/base/random.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/platform/screen.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

#include <cmath>

namespace Quillo {
namespace {

// Negative, so the bubble dips before it shrinks, from scale 1 towards 0.85.
constexpr Vec3 kEndPunch{-0.15f};
constexpr float kEndPunchTime = 0.2f;
constexpr int kEndPunchVibrato = 1;
constexpr float kEndPunchElasticity = 0.1f;
constexpr float kShrinkTime = 0.15f;

/// The punch and the shrink that both bubbles end with. The wait that follows starts with the shrink.
Routine PunchAndShrinkCR(Handle<RectTransform> graphic)
{
    Transform* body = graphic ? &graphic->GetTransform() : nullptr;
    Tweens::PunchScale(body, kEndPunch, kEndPunchTime, kEndPunchVibrato, kEndPunchElasticity);
    // The punch is waited out so that two tweens do not drive the scale together; the shrink is
    // not, so the caller's wait has to cover its 0.15 seconds.
    co_await Seconds(kEndPunchTime);
    Tweens::Scale(body, 0, kShrinkTime).SetEase(Ease::Linear);
}

float Draw(Vec2 range) { return Random().Range(range.x, range.y); }

}  // namespace

void RadialLifetimeFilled::OnStart()
{
    m_fillImage->m_fill = 1;
    m_fillTween = Tweens::Fill(m_fillImage, 0, m_lifeTime).OnComplete(this, &RadialLifetimeFilled::Despawn);
    SoundManager::Instance()->PlaySound(SoundKeys::UI::CollectBetter);
    // Set last: an enable that comes before the start has no tween to play yet.
    m_init = true;
}

void RadialLifetimeFilled::OnEnable()
{
    if (m_init)
        m_fillTween.Play();
}

void RadialLifetimeFilled::OnDisable()
{
    // Pausing keeps the rest of the lifetime for the next enable.
    m_fillTween.Pause();
    if (m_despawning)
        GetObject().Destroy();
}

void RadialLifetimeFilled::Despawn()
{
    if (m_despawnCr.IsRunning())
        return;
    // Leaves the layout first, so it no longer holds a place among its neighbours while it
    // shrinks.
    if (m_layoutElement)
        m_layoutElement->m_ignoresLayout = true;
    m_despawnCr = StartRoutine(DespawnCR());
}

Routine RadialLifetimeFilled::DespawnCR()
{
    constexpr float kGone = 1.5f;  ///< Seconds after the shrink begins.
    m_despawning = true;
    // An early despawn must stop the countdown, whose completion would call `Despawn` again.
    m_fillTween.Kill();
    m_hitBoxGO->SetActive(false);
    co_await PunchAndShrinkCR(m_graphicTfm);
    co_await Seconds(kGone);
    GetObject().Destroy();
}

void FlyingOverScreenRectTfm::OnStart()
{
    const Vec2 screen = Screen::Size();
    m_screenWidth = screen.x;
    m_screenHeight = screen.y;
    // `StartCrossing` begins where the last target was, so this puts the first start beyond the
    // right edge.
    m_targetPos.x = m_screenWidth / 2 + m_spriteXOffset;
    m_currentTotalTimer = m_floatDuration;
    ResumeMove();
    m_init = true;
}

void FlyingOverScreenRectTfm::OnEnable()
{
    if (m_init && !m_despawning && !m_lineMovementCr.IsRunning())
        ResumeMove();
}

void FlyingOverScreenRectTfm::OnDisable()
{
    m_moveTween.Kill();
    if (m_despawning)
        GetObject().Destroy();
}

// The routine also counts the lifetime down, so a stopped bubble does not age until `ResumeMove`.
void FlyingOverScreenRectTfm::StopMoveOnClick()
{
    m_lineMovementCr.Stop();
    m_moveTween.Kill();
}

void FlyingOverScreenRectTfm::ResumeMove()
{
    m_lineMovementCr.Stop();
    m_lineMovementCr = StartRoutine(LineMovementCR());
}

void FlyingOverScreenRectTfm::StartCrossing()
{
    m_moveTween.Kill();
    m_goingLeft = !m_goingLeft;
    for (const Handle<RectTransform>& part : m_invertXArray) {
        if (!part)
            continue;
        Transform& mirrored = part->GetTransform();
        const Vec3 scale = mirrored.LocalScale();
        mirrored.SetLocalScale({m_goingLeft ? -1.0f : 1.0f, scale.y, scale.z});
    }
    const float quarter = m_screenHeight / 4;
    // Picks a height in the middle half of the screen: -200 to 200 when it is 800 high.
    m_targetPos.y = Random().Range(-quarter, quarter);
    // It sets out from where the last crossing ended.
    m_currentPos = m_targetPos;
    m_rectTfm->SetAnchoredPosition(m_currentPos);
    // With a width of 1000 and an offset of 100, crossings run between -600 and 600.
    const float edge = m_screenWidth / 2 + m_spriteXOffset;
    m_targetPos.x = m_goingLeft ? -edge : edge;
    m_currentSinOffsetY = Draw(m_minMaxSinYOffset);
    m_currentSinSpeed = Draw(m_sinMinMaxSpeed);
    m_currentMoveDuration = Draw(m_minMaxHorizontalDuration);
    m_moveTween = Tweens::AnchoredMove(m_rectTfm, Axis::X, m_targetPos.x, m_currentMoveDuration).SetEase(Ease::Linear);
}

Routine FlyingOverScreenRectTfm::LineMovementCR()
{
    while (true) {
        StartCrossing();
        const uint64_t began = Time::Frame();
        while (m_moveTween.IsPlaying() && m_currentTotalTimer > 0 && !m_despawning) {
            m_currentTotalTimer -= Time::Delta();
            const float wave = m_currentSinOffsetY * std::sin(float(Time::Now()) * m_currentSinSpeed);
            // The tween moves x while this loop sets y, so x is read back from the transform, not
            // overwritten with an old value.
            m_currentPos = {m_rectTfm->AnchoredPosition().x, m_targetPos.y + wave};
            m_rectTfm->SetAnchoredPosition(m_currentPos);
            co_await NextFrame();
        }
        if (m_despawning)
            co_return;
        // The timer spans all crossings, so it can end the flight halfway across.
        if (m_currentTotalTimer <= 0) {
            Despawn();
            co_return;
        }
        // However short a crossing is drawn, it takes a frame.
        if (Time::Frame() == began)
            co_await NextFrame();
    }
}

void FlyingOverScreenRectTfm::Despawn()
{
    if (m_despawnCr.IsRunning())
        return;
    m_despawnCr = StartRoutine(DespawnCR());
}

Routine FlyingOverScreenRectTfm::DespawnCR()
{
    constexpr float kGone = 0.3f;  ///< Seconds after the shrink begins.
    m_despawning = true;
    m_moveTween.Kill();
    m_hitBoxGO->SetActive(false);
    co_await PunchAndShrinkCR(m_graphicTfm);
    if (m_explodePS)
        m_explodePS->Restart();
    co_await Seconds(kGone);
    // The burst plays out on its own after the bubble has gone.
    if (m_explodePS) {
        // Moved to the bubble's parent before the destroy, as a child would be destroyed with it.
        m_explodePS->m_destroysWhenDone = true;
        m_explodePS->GetObject().SetParent(GetTransform().Parent());
    }
    GetObject().Destroy();
}

}  // namespace Quillo
