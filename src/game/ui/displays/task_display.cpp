/*
 * Shows a station's rewards and progress on a sign that follows it. InitTaskDisplay() places the
 * sign and adds a CurrencyDisplay for each reward; the sign creates and destroys these itself, and
 * both pool hooks clear them so that they do not pile up on the next station. SetProgression()
 * switches between notification and bar, while ShowProgressionDisplay() fades the canvas group.
 */
#include "game/ui/displays/task_display.h"

#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/ui/displays/currency_display.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr std::string_view kAmountPrefix = "x";

// The saturating cast holds a negative amount at 0 instead of letting it wrap to a huge unsigned
// value.
Currency Of(Currency::Type type, int amount) { return {type, SaturatingCast<uint64_t>(amount)}; }

}  // namespace

// For 2 to 5 the generator is given 2 and 6, so 5 can come up. Each call draws anew, so a caller
// who needs the same amount twice has to keep the result.
int CurrencyReward::randomReward() const
{
    // The upper end of the generator's range is left out.
    return Random().Range(m_minReward, SaturatingAdd(m_maxReward, 1));
}

Currency CurrencyReward::ToRewardCurrency() const { return Of(m_type, randomReward()); }

Currency CurrencyReward::ToMaxCurrency() const { return Of(m_type, m_maxReward); }

// Integer division drops the half: 2 and 5 give 3.
Currency CurrencyReward::ToAverageCurrency() const { return Of(m_type, (m_minReward + m_maxReward) / 2); }

void TaskDisplay::InitTaskDisplay(Currency currency, Transform* taskTransform, bool showRewards)
{
    Follow(taskTransform);
    if (showRewards)
        AddReward(currency);
    const bool progressive = ApplicationManager::Config().idleArcade.useProgressiveReward;
    if (m_redShadow)
        m_redShadow->SetActive(progressive);
    if (m_outlineGO)
        m_outlineGO->SetActive(!progressive);
}

void TaskDisplay::InitTaskDisplay(const std::vector<CurrencyReward>& rewards, Transform* taskTransform,
                                  bool showRewards)
{
    Follow(taskTransform);
    if (showRewards) {
        for (const CurrencyReward& reward : rewards)
            AddReward(reward.ToMaxCurrency());
    }
}

TaskDisplay& TaskDisplay::ShowProgressionDisplay(bool show)
{
    // A repeated request lets a running fade go on instead of starting it over.
    if (show == m_shown)
        return *this;
    // A fade-out still under way must end here, or its completion would switch off the container
    // that a new fade-in has just switched on.
    m_fadeTween.Kill();
    if (show) {
        m_progressionContainer->SetActive(true);
        m_fadeTween = Tweens::Fade(m_canvasGroup.Get(), 1, kFadeTime);
    } else {
        m_fadeTween = Tweens::Fade(m_canvasGroup.Get(), 0, kFadeTime).OnComplete(this, [this] {
            m_progressionContainer->SetActive(false);
        });
    }
    m_shown = show;
    return *this;
}

TaskDisplay& TaskDisplay::SetProgression(float displayAmount)
{
    const bool ready = displayAmount == 1;
    m_notificationContainer->SetActive(ready);
    m_progressionContainer->SetActive(!ready);
    // The bar shows what is left of displayAmount's complement: 0.75 fills a quarter of the image
    // and reads 25%.
    m_progressionFillImage->m_fill = 1 - displayAmount;
    const int percent = std::clamp(SaturatingCast<int>(100 - 100 * displayAmount), 0, 100);
    m_progressionText->SetText(fmt::format("{}%", percent));
    return *this;
}

void TaskDisplay::Follow(Transform* taskTransform)
{
    m_canvasGroup->m_alpha = 1;
    m_uiFollower->Follow(taskTransform);
    m_follow = taskTransform;
}

void TaskDisplay::AddReward(Currency currency)
{
    CurrencyDisplay& display = m_currencyDisplayPrefab.Instantiate(m_currencyDisplayLayout.Get());
    display.Init(currency, true, kAmountPrefix);
    display.Show();
    m_currencyDisplayList.emplace_back(display);
}

void TaskDisplay::ClearRewards()
{
    while (!m_currencyDisplayList.empty()) {
        // An instance that is already gone leaves an empty handle, and then only the entry is
        // dropped.
        if (const Handle<CurrencyDisplay> display = m_currencyDisplayList.back())
            display->GetObject().Destroy();
        m_currencyDisplayList.pop_back();
    }
}

}  // namespace Quillo
