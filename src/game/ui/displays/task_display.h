#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "game/ui/displays/world_display.h"
#include "game/world/currency/currency.h"

namespace Quillo {

class CanvasGroup;
class CurrencyDisplay;

/// What a station offers, as a list of rewards may give it.
struct CurrencyReward {
    Currency::Type m_type = Currency::Type::Soft;
    int m_minReward = 0;
    int m_maxReward = 0;

    Currency::Type type() const { return m_type; }
    /// Anywhere from the least to the most, both included.
    int randomReward() const;
    Currency ToRewardCurrency() const;
    Currency ToMaxCurrency() const;
    Currency ToAverageCurrency() const;
};

/// The sign over a task station: a bell while it is ready, and a bar of what is still to do while it is robbed.
class TaskDisplay final : public WorldDisplay {
public:
    Handle<Object> m_progressionContainer;
    Handle<Image> m_progressionFillImage;
    Handle<Label> m_progressionText;
    Handle<Object> m_notificationContainer;
    Template<CurrencyDisplay> m_currencyDisplayPrefab;
    Handle<Transform> m_currencyDisplayLayout;
    Handle<Object> m_redShadow;  ///< Under a station that pays as it goes.
    Handle<Object> m_outlineGO;  ///< Round a station that pays at the end.
    Handle<CanvasGroup> m_canvasGroup;

    void InitTaskDisplay(Currency currency, Transform* taskTransform, bool showRewards);
    void InitTaskDisplay(const std::vector<CurrencyReward>& rewards, Transform* taskTransform, bool showRewards);

    /// Fades the sign in or out; the bar goes once it has faded.
    TaskDisplay& ShowProgressionDisplay(bool show);
    /// 1 is ready; below that, the share of the run that is still to do.
    TaskDisplay& SetProgression(float displayAmount);

    void OnElementWasTakenFromPool() override { ClearRewards(); }
    void OnElementWasPutInPool() override { ClearRewards(); }

private:
    void Follow(Transform* taskTransform);
    void AddReward(Currency currency);
    void ClearRewards();

    Handle<Transform> m_follow;
    Tween m_fadeTween;
    std::vector<Handle<CurrencyDisplay>> m_currencyDisplayList;
    bool m_shown = true;
};

class TaskDisplayPool final : public DisplayPool<TaskDisplay, TaskDisplayPool> {};

}  // namespace Quillo
