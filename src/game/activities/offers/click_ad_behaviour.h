#pragma once

#include "engine/base/class_wide.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"
#include "game/activities/buffs/buff.h"
#include "game/core/app/rewarded_video_event.h"

#include <string>

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {
class MainSceneUIManager;
}

namespace Quillo {

class FlyingOverScreenRectTfm;
class RadialLifetimeFilled;

/// A button that the offer spawner puts on the game panel for a few seconds. Tapped, it plays a rewarded video, and
/// pays when the video has rewarded. It never has a free first use.
class AClickAdBehaviour : public Component {
public:
    std::string m_eventName = "RV_ClickAdBehaviour_";  ///< The video's placement.
    Handle<Quillo::UI::PushButton> m_rvButton;
    Handle<RectTransform> m_tweenTransform;  ///< Its tweens stop with the bubble.
    float spawnChance = 5;                   ///< Weight in the spawner's draw.

    /// Asked by the spawner of the template.
    virtual bool CanSpawn() const { return true; }
    /// Right after the spawner has made it: it grows in.
    void Init(Scene::MainScene::UI::MainSceneUIManager& uiManager);
    void OnClickRVClaimBtn();
    void OnRVEnd(RewardedVideoEvent result);

    bool IsClicked() const { return m_clicked; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void GetReward() = 0;

    Scene::MainScene::UI::MainSceneUIManager* UIManager() const { return m_UIManager.Get(); }

    bool m_clicked = false;  ///< The reward was granted.

private:
    Handle<Scene::MainScene::UI::MainSceneUIManager> m_UIManager;
    Tween m_scaleTween;
    Vec3 m_baseClickableScale{1};
    bool m_canClick = true;  ///< No video is being asked for or shown.
    bool m_init = false;
};

/// Stands beside the heads-up slot of its buff and grants that buff, while its gauge empties.
class BuffClickAdBehaviour final : public AClickAdBehaviour {
public:
    Handle<RadialLifetimeFilled> m_radialLifetimeFilled;
    BuffType m_buffType = BuffType::Money;

    /// From a grant until the buff's slot has opened: the slot then opens at once where the bubble stood.
    static inline ClassWide<bool> buffRewarded;

    /// While no buff of its type runs.
    bool CanSpawn() const override;
    void Despawn();

private:
    void OnStart() override;
    void GetReward() override;
};

/// Flies across the screen in wavy lines and grants a share of the highest tile price.
class FlyingClickAdBehaviour final : public AClickAdBehaviour {
public:
    float m_highestTilePriceMultiplier = 1;
    Handle<FlyingOverScreenRectTfm> m_flyingOverScreenRectTfm;

    uint64_t ComputeAdValue() const;
    void Despawn();

private:
    void GetReward() override;
};

}  // namespace Quillo
