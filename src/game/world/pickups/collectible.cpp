/*
 * Handles a pickup from the first touch to its removal. The touch starts two things side by side:
 * a shrinking that ends by destroying the object, and a routine that reports the pickup a little
 * later.
 */
#include "game/world/pickups/collectible.h"

#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/haptics.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_renderer.h"

namespace Quillo {
namespace {

constexpr float kShrinkTime = 0.3f;
// Shorter than kShrinkTime, so that the report goes out while the object still exists.
constexpr float kReportDelay = 0.15f;
constexpr float kEffectLife = 3;

}  // namespace

void Collectible::OnTriggerEnter(Collider& other)
{
    if (m_collected || other.GetObject().Tag() != "Player")
        return;
    PlayEffects();
    // Set at once because the object keeps its trigger while it shrinks, and a second touch must
    // not count.
    m_collected = true;
    OnEnterAction();
    StartRoutine(DelayInvokeCollectedAction(kReportDelay));
}

void Collectible::PlayEffects() const
{
    if (m_loopPS)
        m_loopPS->Stop();
    if (m_collisionPS) {
        m_collisionPS->Play();
        // Moved up to the parent so that the burst outlives this object, then removed by its own
        // timer.
        m_collisionPS->GetObject().SetParent(GetObject().Parent());
        m_collisionPS->GetObject().Destroy(kEffectLife);
    }
}

void Collectible::OnEnterAction()
{
    Platform::Current().haptics.Play(HapticType::LightImpact);
    Tweens::Scale(&GetTransform(), 0.0f, kShrinkTime).SetEase(Ease::InBack).OnComplete(this, &Collectible::Vanish);
}

void Collectible::Vanish() const
{
    m_renderer->SetEnabled(false);
    GetObject().Destroy();
}

Routine Collectible::DelayInvokeCollectedAction(float delay)
{
    co_await RealSeconds(delay);
    InvokeCollectedAction();
}

}  // namespace Quillo
