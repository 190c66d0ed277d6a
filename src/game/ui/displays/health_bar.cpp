/*
 * Turns health changes into the fill of a gauge that follows a character. AddHealth() and
 * RemoveHealth() clamp the result, while UpdateHealth() takes a value from outside as it is; all
 * three end in ShowShare(), which relates it to the maximum from Init(). Once initialised, a bar
 * whose target is gone returns itself to the pool from OnUpdate().
 */
#include "game/ui/displays/health_bar.h"

#include "engine/base/saturate.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void HealthBar::Init(Transform* target, int maxHealth, bool isPlayer)
{
    m_uiFollower->Follow(target);
    m_maxHealth = m_currentHealth = maxHealth;

    // A fade of the previous owner's may still be running.
    Tweens::Kill(m_canvasGroup);
    m_canvasGroup->m_alpha = isPlayer ? 0 : 1;

    const TwoColor& colors = healthBarTwoColors[isPlayer];
    m_healthGauge->m_color = colors.mainColor;
    m_healthGradient->m_color = colors.secondaryColor;
    m_healthGauge->m_fill = 1;
    m_isInit = true;
}

// The saturating sum keeps a huge amount from wrapping before the clamp; with 80 of 100, adding 30
// gives 110 and stores 100.
void HealthBar::AddHealth(int amount) { SetHealth(std::min(SaturatingAdd(m_currentHealth, amount), m_maxHealth)); }

void HealthBar::RemoveHealth(int amount) { SetHealth(std::max(SaturatingSubtract(m_currentHealth, amount), 0)); }

void HealthBar::UpdateHealth(float health)
{
    // Only the stored count is rounded: 49.6 of 100 is kept as 50, while the gauge is drawn from
    // 49.6.
    m_currentHealth = RoundToInt(health);
    ShowShare(health);
}

void HealthBar::Enable() { m_gaugeObject->SetActive(true); }

void HealthBar::Disable() { m_gaugeObject->SetActive(false); }

void HealthBar::Show()
{
    if (m_canvasGroup->m_alpha == 0)
        FadeTo(1);
}

void HealthBar::OnUpdate()
{
    if (m_isInit && !m_uiFollower->transformToFollow)
        HealthBarDisplayPool::PutBack(this);
}

void HealthBar::SetHealth(int health)
{
    m_currentHealth = health;
    ShowShare(float(health));
}

void HealthBar::ShowShare(float health) { m_healthGauge->m_fill = ShareOf(health, float(m_maxHealth)); }

void HealthBar::FadeTo(float alpha)
{
    Tweens::Kill(m_canvasGroup);
    Tweens::Fade(m_canvasGroup, alpha, kFadeTime).SetEase(Ease::OutSine);
}

}  // namespace Quillo
