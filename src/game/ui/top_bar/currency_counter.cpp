/*
 * Writes an amount into a counter's labels, makes icon and text jump, and animates the counter in
 * and out. SetVisible() records the new state first, and Fold(), Slide() and Fade() then derive
 * their targets from it. Folding replaces the other two, which can run together. OnCreate() stores
 * the size and colour that Fold() and ResetAll() later restore, so it has to come before them.
 */
#include "game/ui/top_bar/currency_counter.h"

#include "engine/base/saturate.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/core/helpers/math_helper.h"
#include "game/ui/displays/currency_icon.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

std::string Plain(float amount, std::string_view format)
{
    const size_t point = format.find('.');
    return fmt::format("{:.{}f}", amount, point == std::string_view::npos ? 0 : format.size() - point - 1);
}

std::string Abridged(float amount)
{
    // Converting a negative or too large float with a plain cast would be undefined behaviour,
    // hence the saturating one. Fractions are dropped.
    return Helpers::MathHelper::ConvertToEngineeringNotation(SaturatingCast<uint64_t>(amount), 3, 3);
}

}  // namespace

void CurrencyCounter::OnCreate()
{
    m_startSize = m_rectTransformParent->Size();
    if (const Label* label = FirstLabel())
        m_initColor = label->m_color;
}

void CurrencyCounter::SetType(Currency::Type type)
{
    m_type = type;
    ShowCurrencyIcon(type, *m_currencyIcon, m_currencyOutlineIcon, m_useOutline);
}

void CurrencyCounter::SetVisible(bool visible, bool instant)
{
    // A repeated request neither restarts an animation nor raises the event.
    if (visible == isVisible)
        return;
    if (visible)
        GetObject().SetActive(true);
    // Set before the event and the animations, since listeners may ask IsVisible() and the targets
    // depend on it.
    isVisible = visible;
    onSetVisible.Raise();

    if (m_useLootApparition) {
        Fold(instant);
        return;
    }
    if (m_useMove)
        Slide(instant);
    if (m_useFade)
        Fade(instant);
}

void CurrencyCounter::SetCurrencyInstant(float currency, std::string_view prefix, bool useEngineeringNotation,
                                         std::string_view stringFormat)
{
    SetCounterText(std::string(prefix) + (useEngineeringNotation ? Abridged(currency) : Plain(currency, stringFormat)));
    BurstFx(false);
}

std::string CurrencyCounter::CounterText() const { return FirstLabel() ? FirstLabel()->Text() : ""; }

void CurrencyCounter::SetCounterText(std::string_view text)
{
    for (Label* label : m_counterTextArray)
        label->SetText(text);
}

void CurrencyCounter::BurstFx(bool withParticles)
{
    // Without this, a burst during another would punch from a scale in mid-jump instead of from 1.
    ResetAll();
    if (m_iconRect)
        m_iconPunch = Punch(m_iconRect->GetTransform());
    if (const Label* label = FirstLabel())
        m_textPunch = Punch(label->GetTransform());

    if (m_burstParticleSystem) {
        m_burstParticleSystem->Stop();
        if (withParticles)
            m_burstParticleSystem->Play();
    }
}

void CurrencyCounter::ResetAll()
{
    // The tweens end first, or they would write over the scale restored below.
    m_iconPunch.Kill();
    m_textPunch.Kill();
    if (m_iconRect)
        m_iconRect->GetTransform().SetLocalScale(1);
    if (Label* label = FirstLabel()) {
        label->GetTransform().SetLocalScale(1);
        label->m_color = m_initColor;
    }
}

Label* CurrencyCounter::FirstLabel() const
{
    return m_counterTextArray.empty() ? nullptr : m_counterTextArray[0].Get();
}

Tween CurrencyCounter::Punch(Transform& part) const
{
    return Tweens::PunchScale(&part, m_burstPunchScale, m_burstDuration);
}

void CurrencyCounter::Fold(bool instant)
{
    m_foldSequence.Kill();
    // Showing with animation starts closed and hiding with animation starts open. When instant,
    // the same values are the final state: open if visible, closed if not.
    const bool startsOpen = isVisible == instant;
    GetRect().SetHeight(startsOpen ? m_startSize.y : 0);
    m_canvasGroup->m_alpha = startsOpen ? 1 : 0;
    if (instant)
        return;

    const float half = m_animationDuration / 2;
    const Vec2 size(GetRect().Size().x, isVisible ? m_startSize.y : 0);
    const Tween fold = Tweens::Resize(&GetRect(), size, half).SetEase(m_moveEase);
    const Tween fade = Tweens::Fade(m_canvasGroup, isVisible ? 1 : 0, half).SetEase(Ease::Linear);
    // Each step takes half the duration, 0.25 of 0.5 seconds. Showing makes room before the
    // content fades in; hiding fades it out before the room closes.
    m_foldSequence = Tweens::Sequence(this).Append(isVisible ? fold : fade).Append(isVisible ? fade : fold);
    if (!isVisible)
        m_foldSequence.OnComplete(this, [this] { GetObject().SetActive(false); });
}

void CurrencyCounter::Slide(bool instant)
{
    m_moveTween.Kill();
    if (instant)
        m_rectTransformParent->SetAnchoredPosition(SlideTarget());
    else
        m_moveTween =
            Tweens::AnchoredMove(m_rectTransformParent, SlideTarget(), m_animationDuration).SetEase(m_moveEase);
}

void CurrencyCounter::Fade(bool instant)
{
    m_fadeTween.Kill();
    const float alpha = isVisible ? 1 : 0;
    if (instant)
        m_canvasGroup->m_alpha = alpha;
    else
        m_fadeTween = Tweens::Fade(m_canvasGroup, alpha, m_animationDuration);
}

Vec2 CurrencyCounter::SlideTarget()
{
    // Remembered at the first slide, before this class has moved the parent; reading it later
    // could take a hidden or halfway position for the shown one.
    if (!m_shownPosition)
        m_shownPosition = m_rectTransformParent->AnchoredPosition();
    if (isVisible)
        return *m_shownPosition;
    if (!m_useDynamicWidthOffset)
        return *m_shownPosition + m_hiddenOffset;

    const float width = m_rectTransformParent->Size().x;
    // The vertical offset is ignored here. Shown at x = 100 and 200 wide, the counter hides at
    // -100 for a positive offset and at 300 for a negative or zero one.
    return *m_shownPosition + Vec2(m_hiddenOffset.x > 0 ? -width : width, 0);
}

}  // namespace Quillo
