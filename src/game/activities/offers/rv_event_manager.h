#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/activities/offers/click_ad_behaviour.h"
#include "game/activities/offers/world_ad_behaviour.h"

#include <array>
#include <vector>

namespace Quillo {

class Collider;

/// Now and then puts a rewarded offer in front of the player: a prop on the ground near him, or a bubble on the game
/// panel. At most one of each kind stands at a time, long intervals lie between them, and none comes while no
/// video could be played. Its times are game time, so they stand still during a video.
class RVEventManager final : public Component {
public:
    Handle<Scene::MainScene::UI::MainSceneUIManager> mainSceneUIManager;
    std::vector<Template<AWorldAdBehaviour>> m_adsBehaviours;          ///< Drawn from by weight, in order.
    std::vector<Template<AClickAdBehaviour>> m_clickableAdBehaviours;  ///< Likewise.
    float m_checkSpawnInterval = 0.1f;                                 ///< Least seconds between two passes.

    /// Each restarts one kind's interval, and the global one.
    void ResetAdsBehaviourTimer();
    void ResetClickableAdsTimer();

    /// Where a world offer of that template could stand now, one random try near the player; none is infinite.
    Vec3 GetRandomSpawnPosition(const AWorldAdBehaviour& adBehaviour);
    static bool IsFound(Vec3 position);

    /// None when the list is empty.
    const Template<AWorldAdBehaviour>* GetRandomAdBehaviour() const;
    const Template<AClickAdBehaviour>* GetRandomClickableAd() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void LevelLoadedCallback();
    void PlayerTeleportCallback(Vec3 position);
    bool CanSpawnClickableAds();
    bool CanSpawnAdsBehaviour();
    /// Restarts that timestamp and the global one when a condition fails.
    bool PassesGate(bool kindAllowed, bool lastIsGone, double& timestamp, float interval);
    bool TrySpawnClickableAd();
    bool TrySpawnAdsBehaviour();
    bool PlayerIsBusy() const;

    float m_totalAdBehaviourChance = 0;
    double m_lastAdBehaviourSpawnTimestamp = 0;
    Handle<AWorldAdBehaviour> m_lastAdBehaviour;
    float m_totalClickableAdChance = 0;
    double m_lastClickableAdSpawnTimestamp = 0;
    Handle<AClickAdBehaviour> m_lastClickableAd;
    double m_lastTimeCheckSpawn = 0;
    double m_lastSpawn = 0;
    float m_globalSpawnInterval = 0;
    std::array<Collider*, 2> m_testCollider{};  ///< Scratch for the overlap tests, which only count.
};

}  // namespace Quillo
