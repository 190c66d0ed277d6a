#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"
#include "game/world/currency/currency.h"

#include <optional>
#include <vector>

namespace Quillo {

class CanvasGroup;
class Image;
class Label;
class ParticleEmitter;

/// An icon and a number that jump at each change. It leaves by folding its own rectangle, or by sliding and fading.
class CurrencyCounter final : public Element {
public:
    Currency::Type m_type = Currency::Type::Soft;
    Handle<RectTransform> m_iconRect;  ///< Optional.
    Handle<Image> m_currencyIcon;
    Handle<Image> m_currencyOutlineIcon;
    bool m_useOutline = false;
    std::vector<Handle<Label>> m_counterTextArray;
    Handle<CanvasGroup> m_canvasGroup;
    Handle<RectTransform> m_rectTransformParent;  ///< What slides. Its height is that of the unfolded counter.
    float m_animationDuration = 0.5f;             ///< Seconds.
    bool m_useLootApparition = false;             ///< Folds and fades, whatever the next two say.
    bool m_useMove = false;
    bool m_useFade = false;
    Vec2 m_hiddenOffset;                   ///< Canvas pixels from the shown position.
    bool m_useDynamicWidthOffset = false;  ///< Hides by its own width instead, against the offset's direction.
    Ease m_moveEase = Ease::OutQuad;
    Handle<ParticleEmitter> m_burstParticleSystem;  ///< Optional.
    Vec3 m_burstPunchScale{0.2f};
    float m_burstDuration = 0.4f;  ///< Seconds.

    Event<> onSetVisible;

    void SetType(Currency::Type type);
    Image& CurrencyIcon() const { return *m_currencyIcon; }

    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible, bool instant);

    /// `stringFormat` is a row of zeros such as "0" or "0.00", which gives the decimals of a plain number.
    void SetCurrencyInstant(float currency, std::string_view prefix = {}, bool useEngineeringNotation = true,
                            std::string_view stringFormat = "0");
    std::string CounterText() const;
    void SetCounterText(std::string_view text);

    void BurstFx(bool withParticles);
    /// Ends a burst.
    void ResetAll();

private:
    void OnCreate() override;
    void OnDisable() override { ResetAll(); }

    Label* FirstLabel() const;
    Tween Punch(Transform& part) const;
    void Fold(bool instant);
    void Slide(bool instant);
    void Fade(bool instant);
    Vec2 SlideTarget();

    std::optional<Vec2> m_shownPosition;
    Vec2 m_startSize;
    Color m_initColor;
    Tween m_fadeTween;
    Tween m_moveTween;
    Tween m_foldSequence;
    Tween m_iconPunch;
    Tween m_textPunch;
    bool isVisible = false;
};

}  // namespace Quillo
