/*
 * Opens the main scene's panel, keeps a rewarded video loaded, and halts the game while one is
 * shown. ShowRewardedVideo stores the caller's callback and freezes play; the first event from the
 * video service then reaches EndVideo, which lifts the freeze and passes the result on. The stored
 * callback doubles as the sign that a video is under way.
 */
#include "game/core/app/main_scene_manager.h"

#include "engine/platform/platform.h"
#include "engine/platform/services/rating_prompt.h"
#include "engine/platform/services/rewarded_video.h"
#include "engine/scene/time.h"
#include "game/characters/input/input_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"

namespace Quillo::Scene::MainScene {
namespace {

constexpr float kMinutesAnHour = 60;

const std::string& AdUnit() { return ApplicationManager::Config().ads.rewardedVideoAdUnitID; }

}  // namespace

// The cast is unchecked, so m_UIManager must be set and must be a MainSceneUIManager.
UI::MainSceneUIManager& MainSceneManager::GetUI() const { return static_cast<UI::MainSceneUIManager&>(*m_UIManager); }

void MainSceneManager::OnStart()
{
    RewardedVideo& video = Platform::Current().video;
    // Being displayed is what counts as Rewarded; the Failed from onHidden reaches the caller only
    // if no display was reported before it.
    video.onDisplayed.Add(this, [this] { EndVideo(RewardedVideoEvent::Rewarded); });
    video.onDisplayFailed.Add(this, [this] { EndVideo(RewardedVideoEvent::Failed); });
    video.onHidden.Add(this, [this] { EndVideo(RewardedVideoEvent::Failed); });

    // InitGamePanel reads configuration values, so it is left to run once they are there.
    ApplicationManager::Config().WhenInitialized({this, &MainSceneManager::InitGamePanel});
    SetSceneReady();
}

void MainSceneManager::InitGamePanel()
{
    GetUI().OpenPanel<UI::GamePanel>();

    // Both delays are divided by 60, so a setting of 90 is passed on as 1.5 hours; the interval
    // between two prompts is passed on undivided.
    const GameConfig::RateBoxSettings& ratebox = ApplicationManager::Config().ratebox;
    Platform::Current().rating.Initialize({
        .minCustomEvents = ratebox.minEventCount,
        .postponeCooldownHours = float(ratebox.intervalBetweenShow),
        .delayAfterInstallHours = float(ratebox.delayFirstShow) / kMinutesAnHour,
        .delayAfterLaunchHours = float(ratebox.delayAfterLaunch) / kMinutesAnHour,
    });
}

void MainSceneManager::OnUpdate()
{
    // Asks again on each update until a video is ready, which also covers a failed load and a
    // video that has been used up.
    if (RewardedVideo& video = Platform::Current().video; !video.IsReady(AdUnit()))
        video.Load(AdUnit());
}

bool MainSceneManager::ShowRewardedVideo(Callback<RewardedVideoEvent> callback, std::string_view placement)
{
    // Replacing a callback that is still held would leave the first caller without an answer.
    if (m_rewardedAdCallback || !ApplicationManager::CanWatchRewardedVideo(placement))
        return false;

    // Stored before Show, so that a failure reported from inside that call still finds it and the
    // freeze is lifted.
    m_rewardedAdCallback = std::move(callback);
    GetUI().OpenProcessingPopup("Loading ad");
    InputControllers::InputManager::StopJoystickInput();
    Time::SetScale(0);
    SoundManager::Instance()->PauseAllSounds();
    Platform::Current().video.Show(AdUnit(), placement);
    return true;
}

void MainSceneManager::EndVideo(RewardedVideoEvent result)
{
    // A video that played ends twice, displayed and then hidden: only the first end counts, or the second would
    // undo what the callback did, such as stopping the joystick again.
    const auto callback = std::exchange(m_rewardedAdCallback, std::nullopt);
    if (!callback)
        return;
    // Play is restored before the callback runs, so whatever the callback pauses or opens is not
    // undone here.
    GetUI().CloseProcessingPopup();
    InputControllers::InputManager::RestartJoystickInput();
    Time::SetScale(1);
    SoundManager::Instance()->PlayAllSounds();
    (*callback)(result);
}

void MainSceneManager::CloseActivePopup(bool force) { GetUI().CloseActivePopup(force); }
void MainSceneManager::OnQuitRequested() { ApplicationManager::Quit(); }

}  // namespace Quillo::Scene::MainScene
