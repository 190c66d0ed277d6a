/*
 * Opens and closes the slot by animating two things together: the room it takes in the column and
 * the scale of its container. Every change first kills the running sequence and then records the
 * new target in m_currentPrefSize, so TargetSize() tells where the slot is heading even in
 * mid-animation. The gauges are separate and change only through UpdateTimerAndFill().
 */
#include "game/ui/main_scene/buff_display.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/activities/offers/click_ad_behaviour.h"
#include "game/ui/widgets/push_button.h"

#include <cmath>

namespace Quillo::Scene::MainScene::UI {
namespace {

constexpr float kOpenTime = 0.2f;
constexpr Vec3 kBouncePunch{0.2f};
constexpr float kBounceTime = 0.6f;
constexpr int kBounceVibrato = 5;
constexpr float kBounceElasticity = 0.5f;

float Share(float current, float total)
{
    // 15 of 60 gives 0.25, and 75 of 60 is clamped to 1. A total of 0 or less gives 1, as does a
    // quotient that is not finite.
    const float share = total > 0 ? current / total : 1;
    return std::isfinite(share) ? Clamp01(share) : 1;
}

}  // namespace

void BuffDisplay::OnCreate()
{
    // The slot starts closed, so that the first ShowBuff() has something to grow from.
    m_currentPrefSize = {m_height, 0};
    SetPreferredSize(m_currentPrefSize);
    m_container->GetTransform().SetLocalScale(0);
}

void BuffDisplay::ShowBuff(const Buff* /*buff*/)
{
    GetObject().SetActive(true);
    m_canClick = true;
    // Also stops a closing in progress, whose end would deactivate the slot that has just been
    // shown.
    m_showHideSeq.Kill();
    m_currentPrefSize = {m_height, m_height};
    // A buff from the bubble beside the slot opens at once, in the bubble's place.
    if (bool& fromBubble = BuffClickAdBehaviour::buffRewarded; std::exchange(fromBubble, false)) {
        // The flag was cleared as it was read, so only this one opening skips the animation.
        SetPreferredSize(m_currentPrefSize);
        m_container->GetTransform().SetLocalScale(1);
        return;
    }
    m_showHideSeq = Resize(m_currentPrefSize, 1);
}

void BuffDisplay::HideBuff()
{
    m_canClick = false;
    m_showHideSeq.Kill();
    m_currentPrefSize = {m_height, 0};
    m_showHideSeq = Resize(m_currentPrefSize, 0).OnComplete(this, [this] { GetObject().SetActive(false); });
}

void BuffDisplay::BounceBuff()
{
    m_showHideSeq.Kill();
    m_currentPrefSize = {m_height, m_height};
    SetPreferredSize(m_currentPrefSize);
    Transform& container = m_container->GetTransform();
    // The jolt swings around the current scale, and a killed sequence may have left that anywhere
    // between 0 and 1.
    container.SetLocalScale(1);
    m_showHideSeq = Tweens::Sequence(this).Append(
        Tweens::PunchScale(&container, kBouncePunch, kBounceTime, kBounceVibrato, kBounceElasticity));
}

void BuffDisplay::ChangeAvailability(bool value)
{
    if (button)
        button->SetInteractable(value);
}

void BuffDisplay::UpdateTimerAndFill(float current, float total)
{
    // Every image gets the same share, so several gauges stay in step.
    for (Image* fill : m_fillImgArray)
        fill->m_fill = Share(current, total);
}

void BuffDisplay::SetPreferredSize(Vec2 size)
{
    if (m_layoutElement)
        m_layoutElement->SetSize(size);
}

TweenSequence BuffDisplay::Resize(Vec2 size, float scale)
{
    TweenSequence sequence = Tweens::Sequence(this);
    if (m_layoutElement)
        sequence.Append(Tweens::Resize(m_layoutElement, size, kOpenTime).SetEase(Ease::OutQuad));
    // Joined, not appended: both parts take the same 0.2 seconds. Without a layout element the
    // scaling is the whole sequence.
    return sequence.Join(Tweens::Scale(&m_container->GetTransform(), scale, kOpenTime).SetEase(Ease::OutQuad));
}

}  // namespace Quillo::Scene::MainScene::UI
