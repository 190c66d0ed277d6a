#pragma once

#include "engine/base/containers.h"
#include "engine/base/event.h"
#include "engine/platform/services/language.h"
#include "engine/scene/component.h"
#include "game/world/currency/currency.h"

#include <chrono>

namespace Quillo {

class Camera;
class CameraBlender;
class GameDatas;
struct GameAssets;
struct GameConfig;

namespace Scene {
class ASceneManager;
enum class SceneId;
}  // namespace Scene

/// The one application object: it stands in the first scene and stays to the end. It owns the configuration, the
/// asset tables and the saved state, starts them up, keeps the calendar, saves, and is the only place where the
/// player's amounts change.
class ApplicationManager : public Component {
public:
    ApplicationManager(GameConfig config, GameAssets assets);
    ~ApplicationManager() override;

    Handle<Camera> m_mainCamera;
    Handle<CameraBlender> m_cameraBlender;

    static inline StaticEvent<Currency::Type, uint64_t> onCurrencyChange;  ///< With the new total.
    static inline StaticEvent<Currency::Type, uint64_t> onCurrencyAdded;   ///< With what was added.
    static inline StaticEvent<bool> onRewardedVideoAvailabilityChange;
    static inline StaticEvent<bool> onNetworkReachabilityChange;
    static inline StaticEvent<> onUTCTimeUpdated;

    static inline Handle<Scene::ASceneManager> currentSceneManager;
    static inline ClassWide<Language> currentCulture;

    // Set by the launch check, in the second frame. Times are seconds since 1970-01-01 UTC; spans are seconds, and
    // never negative whatever was done to the device's clock.
    static inline ClassWide<bool> utcInitialized;
    static inline ClassWide<uint32_t> utcLaunchTime;
    static inline ClassWide<bool> newDay;
    static inline ClassWide<uint32_t> timeSinceLastAppQuit;  ///< Up to the launch or the latest resume.
    static inline ClassWide<uint32_t> timeSinceFirstLaunch;
    static inline ClassWide<uint32_t> lastUtcLaunchTime;
    static inline ClassWide<uint32_t> utcTomorrow;
    static inline ClassWide<uint64_t> xpMax;

    static bool IsInitialized() { return s_singleton; }
    static GameDatas& Datas() { return *s_singleton->m_gameDatas; }
    static GameConfig& Config() { return *s_singleton->m_gameConfig; }
    static GameAssets& Assets() { return *s_singleton->m_gameAssets; }
    static Camera* MainCamera() { return s_singleton->m_mainCamera; }
    static CameraBlender* Blender() { return s_singleton->m_cameraBlender; }

    /// The launch time plus the real seconds since the start, so deaf to changes of the device's clock.
    static uint32_t UtcTime();
    /// What the device's clock says.
    static uint32_t DeviceTime();
    static std::chrono::sys_seconds ConvertTimeStampToDateTime(uint32_t timeStamp);
    /// For a saved countdown that also runs while the game is away: the seconds away that the countdown of that name
    /// has not counted yet, those of the launch and of each resume since it last asked. A countdown made again at
    /// every world load thus counts each span once; one that begins asks first, to drop what came before it.
    static uint32_t TakeTimeAway(std::string_view countdown);

    static const std::string& ApplicationVersion();
    static const std::string& CurrentScene();
    static bool NetworkReachable();
    static bool IsAdsEnabled();
    static bool CanWatchRewardedVideo(std::string_view placement);
    static void ShowRatebox();

    /// 0 for a currency that has no entry.
    static uint64_t GetCurrency(Currency::Type type);
    /// Cash is doubled under the money buff. Saturates.
    static void AddCurrency(Currency::Type type, uint64_t value, FeedbackFlags flags);
    /// Takes at most what is held.
    static void RemoveCurrency(Currency::Type type, uint64_t value, FeedbackFlags flags);
    static void SetCurrency(Currency::Type type, uint64_t value, FeedbackFlags flags);
    static void RemoveAllLootCurrencys();

    /// Asks for a save a second from now.
    static void SaveGameDatas();
    static void LoadScene(Scene::SceneId scene);
    static void LoadScene(std::string_view name);
    static void SetCurrentSceneManager(Scene::ASceneManager& manager);
    static void Quit();

    void LoadDatas();
    void OnAdInitialized();
    void SetupLaunchRemoteConfigs();
    Routine CheckNetworkReachabilityCR();
    Routine PlayTimeCR();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    Routine LoadSequenceCR();
    Routine CheckRewardedVideoCR();
    void OnRewardedVideoSpent();
    void CheckAppLaunchTimes();
    void CheckAppFocusTimes();
    void SaveOnLeaving();

    static inline Handle<ApplicationManager> s_singleton;
    static inline ClassWide<uint64_t> s_timeAway;  ///< Of the launch and every resume since.
    static inline ClassWide<Dictionary<std::string, uint64_t>> s_timeAwayCounted;  ///< How much each countdown took.

    std::unique_ptr<GameConfig> m_gameConfig;
    std::unique_ptr<GameAssets> m_gameAssets;
    std::unique_ptr<GameDatas> m_gameDatas;
    float m_timeBeforeSave = 0;
    bool lastRewardedVideoAvailable = false;
};

}  // namespace Quillo
