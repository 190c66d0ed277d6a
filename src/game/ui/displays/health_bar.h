#pragma once

#include "engine/base/color.h"
#include "game/ui/displays/world_display.h"

namespace Quillo {

class CanvasGroup;

/// A character's health, over his head. It goes back to its pool by itself once he is gone.
class HealthBar final : public WorldDisplay {
public:
    struct TwoColor {
        Color mainColor;
        Color secondaryColor;
    };

    Handle<CanvasGroup> m_canvasGroup;
    Handle<Object> m_gaugeObject;
    Handle<Image> m_healthGauge;
    Handle<Image> m_healthGradient;
    std::array<TwoColor, 2> healthBarTwoColors;  ///< Everyone else's, then the player's.

    /// Full. The player's starts unseen, and waits for Show().
    void Init(Transform* target, int maxHealth, bool isPlayer);
    void AddHealth(int amount);
    void RemoveHealth(int amount);
    void UpdateHealth(float health);

    /// Switch the gauge on and off; it comes from the pool off.
    void Enable();
    void Disable();
    /// Fades in, but only from quite unseen.
    void Show();
    void Hide() { FadeTo(0); }

    void OnElementWasPutInPool() override { Disable(); }

private:
    void OnUpdate() override;

    void SetHealth(int health);
    void ShowShare(float health);
    void FadeTo(float alpha);

    int m_maxHealth = 0;
    int m_currentHealth = 0;
    bool m_isInit = false;
};

class HealthBarDisplayPool final : public DisplayPool<HealthBar, HealthBarDisplayPool> {};

}  // namespace Quillo
