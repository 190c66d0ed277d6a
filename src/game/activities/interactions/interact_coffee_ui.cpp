/*
 * Shows the running Money buff as a clock, a gauge and a pulsing pin while this content is
 * enabled. Setup and the buff handlers follow the same path: the time left is written to the main
 * gauge image, the target pin is worked out from that image's fill, and UpdatePin redraws the
 * pulse and the preview fill. The image's fill is thus shared state, and it has to be set before
 * the pin index is computed. Buff events are listened to between OnEnable and OnDisable, so Setup
 * has to catch up with a buff that started earlier.
 */
#include "game/activities/interactions/interact_coffee_ui.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/interactions/coffee_interaction.h"
#include "game/ui/displays/world_display.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"

#include <fmt/format.h>

#include <cmath>

namespace Quillo {
namespace {

constexpr float kPinPulseScale = 1.1f;
constexpr float kPinPulseDuration = 0.5f;  ///< Seconds, each way.
constexpr float kGaugePunch = 0.12f;
constexpr float kGaugePunchDuration = 0.7f;
constexpr int kGaugePunchVibrato = 5;
constexpr float kGaugePunchElasticity = 0.5f;

}  // namespace

// Each part is floored first because the format rounds to nearest: 59.9 s stays at 00:00:59
// instead of showing 60 seconds. For 3725.9 s, hours are 1, minutes floor(62.1 - 60) = 2 and
// seconds 5, which gives 01:02:05.
std::string InteractCoffeeUI::ToTimerFormat(float seconds)
{
    const double hours = std::floor(seconds / 3600.0);
    const double minutes = std::floor(seconds / 60.0 - hours * 60);
    const double rest = std::floor(std::fmod(double(seconds), 60.0));
    return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", hours, minutes, rest);
}

void InteractCoffeeUI::OnEnable()
{
    // Everything is hidden instantly first, which clears what the last showing left behind; Setup
    // then decides on the part that depends on the buff.
    for (const Handle<MoveAndFadeRectTransform>& part : m_moveAndFadeArray) {
        if (part)
            part->SetVisible(false, true);
    }
    for (int i = 0; i < kAlwaysShown; ++i)
        ShowPart(i, true);
    BuffManager::onBuffStart.Add(this, &InteractCoffeeUI::OnBuffStart);
    // An updated buff takes the same handler as a new one, so it punches the gauge and moves the
    // pin again.
    BuffManager::onBuffUpdate.Add(this, &InteractCoffeeUI::OnBuffStart);
    BuffManager::onBuffEnd.Add(this, &InteractCoffeeUI::OnBuffEnd);
    BuffManager::onBuffTick.Add(this, &InteractCoffeeUI::OnBuffTick);
    Setup();
}

void InteractCoffeeUI::OnDisable()
{
    BuffManager::onBuffStart.Remove(this, &InteractCoffeeUI::OnBuffStart);
    BuffManager::onBuffUpdate.Remove(this, &InteractCoffeeUI::OnBuffStart);
    BuffManager::onBuffEnd.Remove(this, &InteractCoffeeUI::OnBuffEnd);
    BuffManager::onBuffTick.Remove(this, &InteractCoffeeUI::OnBuffTick);
    m_pinTween.Kill();
    m_gaugeTween.Kill();
}

void InteractCoffeeUI::ShowPart(int index, bool visible, bool instant)
{
    // A short array or an empty entry is skipped, so a layout may leave parts out.
    if (index < int(m_moveAndFadeArray.size()) && m_moveAndFadeArray[index])
        m_moveAndFadeArray[index]->SetVisible(visible, instant);
}

void InteractCoffeeUI::ShowRemaining(const Buff& buff)
{
    if (m_remainingTimeTMP)
        m_remainingTimeTMP->SetText(ToTimerFormat(buff.remaingDuration));
    if (m_mainFillImg)
        m_mainFillImg->m_fill = ShareOf(buff.remaingDuration, CoffeeInteractEvent::BuffTotalDuration());
}

void InteractCoffeeUI::Setup()
{
    if (const Buff* money = BuffManager::GetBuffOfType(BuffType::Money)) {
        ShowPart(kRunningBuffPart, true);
        ShowRemaining(*money);
        CalcuteTargetPinIndex();
    } else {
        ResetAll();
    }
    UpdatePin();
}

void InteractCoffeeUI::CalcuteTargetPinIndex()
{
    const float fill = m_mainFillImg ? m_mainFillImg->m_fill : 0;
    // Pin 0 belongs to an empty gauge, and is also the answer when no gauge image is set.
    if (fill == 0) {
        m_currentTargetPinHighlightedIndex = 0;
        return;
    }
    int target = 1;
    // With thresholds 0.3, 0.6 and 1, a fill of 0.2 gives pin 1 and 0.5 gives pin 2; 0.7 passes
    // two thresholds but is capped at pin 2.
    for (const float threshold : m_fillAmountArray) {
        if (fill > threshold)
            target = std::min(target + 1, kLastPin);
    }
    m_currentTargetPinHighlightedIndex = target;
}

void InteractCoffeeUI::ResetAll()
{
    ShowPart(kRunningBuffPart, false);
    if (m_mainFillImg)
        m_mainFillImg->m_fill = 0;
    m_currentTargetPinHighlightedIndex = 0;
    UpdatePin();
}

void InteractCoffeeUI::UpdatePin()
{
    m_pinTween.Pause();
    m_pinTween.Kill();
    // The killed pulse can have stopped anywhere between 1 and 1.1, so the pins go back to 1
    // before the next pulse starts from there.
    for (const Handle<RectTransform>& pin : m_pinRectTfmArray) {
        if (pin)
            pin->GetTransform().SetLocalScale(1);
    }
    for (const Handle<Object>& highlight : m_pinHighlightedGOArray) {
        if (highlight)
            highlight->SetActive(false);
    }
    const int target = m_currentTargetPinHighlightedIndex;
    // The target indexes both arrays below, so both must reach it; otherwise the pins stay at rest
    // and the preview fill keeps its old value.
    if (target >= int(m_pinRectTfmArray.size()) || target >= int(m_fillAmountArray.size())) {
        Log::Error("The coffee gauge has {} pins and {} thresholds, and points at pin {}", m_pinRectTfmArray.size(),
                   m_fillAmountArray.size(), target);
        return;
    }
    if (m_pinRectTfmArray[target])
        m_pinTween = Tweens::Scale(&m_pinRectTfmArray[target]->GetTransform(), kPinPulseScale, kPinPulseDuration)
                         .SetEase(Ease::InOutQuad)
                         .SetLoops(kForever, Loop::Yoyo);
    if (m_subFillImg)
        m_subFillImg->m_fill = m_fillAmountArray[target];
}

void InteractCoffeeUI::OnBuffStart(BuffType type, bool /*granted*/)
{
    if (type != BuffType::Money)
        return;
    m_gaugeTween.Pause();
    m_gaugeTween.Kill();
    if (m_gaugeRectTfm) {
        Transform& gauge = m_gaugeRectTfm->GetTransform();
        // A punch cut short leaves the gauge off scale. Without this reset, quick purchases would
        // each start from the distorted size.
        gauge.SetLocalScale(1);
        m_gaugeTween = Tweens::PunchScale(&gauge, Vec3(kGaugePunch), kGaugePunchDuration, kGaugePunchVibrato,
                                          kGaugePunchElasticity);
    }
    if (m_onClickPS) {
        m_onClickPS->Stop();
        m_onClickPS->Play();
    }
    ShowPart(kRunningBuffPart, true);
    if (const Buff* money = BuffManager::GetBuffOfType(BuffType::Money))
        ShowRemaining(*money);
    CalcuteTargetPinIndex();
    UpdatePin();
}

void InteractCoffeeUI::OnBuffTick(Buff buff)
{
    if (buff.buffType != BuffType::Money)
        return;
    ShowRemaining(buff);
    const int target = m_currentTargetPinHighlightedIndex;
    const float fill = m_mainFillImg ? m_mainFillImg->m_fill : 0;
    // Pin 2 was reached by passing threshold 0, hence the offset of 2: with a first threshold of
    // 0.3, a fill of 0.29 drops the target to pin 1. Pin 1 has no threshold beneath it, and
    // OnBuffEnd takes it to 0.
    if (target > 1 && target - 2 < int(m_fillAmountArray.size()) && fill < m_fillAmountArray[target - 2]) {
        --m_currentTargetPinHighlightedIndex;
        UpdatePin();
    }
}

void InteractCoffeeUI::OnBuffEnd(BuffType type)
{
    if (type == BuffType::Money)
        ResetAll();
}

}  // namespace Quillo
