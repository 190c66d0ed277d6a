#pragma once

#include "game/activities/buffs/buff.h"
#include "game/activities/interactions/interact_ui.h"

#include <string>
#include <vector>

namespace Quillo {

class Label;
class MoveAndFadeRectTransform;
class ParticleEmitter;
class RectTransform;

/// The coffee popup's content: three cups, and the Money buff that runs as a clock and a gauge with a pin for each
/// cup size. The pin of the cup that the next purchase reaches pulses.
class InteractCoffeeUI final : public InteractUI {
public:
    /// The first two always show; the third, with the clock, while a Money buff runs.
    std::vector<Handle<MoveAndFadeRectTransform>> m_moveAndFadeArray;
    Handle<RectTransform> m_gaugeRectTfm;  ///< Punched on each cup.
    Handle<ParticleEmitter> m_onClickPS;
    Handle<Image> m_mainFillImg;  ///< The time left of the buff, over what a full gauge stands for.
    Handle<Image> m_subFillImg;   ///< Where the next cup reaches.
    std::vector<Handle<RectTransform>> m_pinRectTfmArray;
    std::vector<Handle<Object>> m_pinHighlightedGOArray;  ///< One a pin; they stay hidden.
    std::vector<float> m_fillAmountArray;                 ///< 0..1: where each pin stands on the gauge.
    Handle<Label> m_remainingTimeTMP;

    static constexpr int kAlwaysShown = 2;
    static constexpr int kRunningBuffPart = 2;
    static constexpr int kLastPin = 2;

    /// "hh:mm:ss".
    static std::string ToTimerFormat(float seconds);

    int TargetPin() const { return m_currentTargetPinHighlightedIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Setup();
    void CalcuteTargetPinIndex();
    void ResetAll();
    void UpdatePin();
    void ShowRemaining(const Buff& buff);
    void ShowPart(int index, bool visible, bool instant = false);

    void OnBuffStart(BuffType type, bool granted);
    void OnBuffTick(Buff buff);
    void OnBuffEnd(BuffType type);

    int m_currentTargetPinHighlightedIndex = 0;
    Tween m_pinTween;
    Tween m_gaugeTween;
};

}  // namespace Quillo
