#pragma once

#include "game/core/app/rewarded_video_event.h"
#include "game/core/app/scene_manager.h"

namespace Quillo {
class GameManager;
}

namespace Quillo::Scene::MainScene {

namespace UI {
class MainSceneUIManager;
}

/// Opens the game panel, and is the only door to the advertising service.
class MainSceneManager final : public ASceneManager {
public:
    Handle<GameManager> gameManager;
    bool rewardedShown = false;

    UI::MainSceneUIManager& GetUI() const;

    /// True when a video is on its way: the game stands still, and the callback is called exactly once. False when
    /// none can be shown or one is showing: the callback is never called.
    bool ShowRewardedVideo(Callback<RewardedVideoEvent> callback, std::string_view placement);
    void CloseActivePopup(bool force);
    void OnQuitRequested() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void InitGamePanel();
    void EndVideo(RewardedVideoEvent result);

    std::optional<Callback<RewardedVideoEvent>> m_rewardedAdCallback;
};

}  // namespace Quillo::Scene::MainScene
