/*
 * Starts the application up, keeps its clock and decides when the state is saved. OnCreate claims
 * the singleton and initialises the configuration and assets, OnStart loads the saved state, and
 * the load's completion starts a routine that finishes the launch a frame later. Saves come from a
 * short countdown in OnUpdate, or at once when the game is paused, quit or destroyed. The static
 * accessors go through the singleton, so they need OnCreate to have run.
 */
#include "game/core/app/application_manager.h"

#include "engine/base/saturate.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/analytics.h"
#include "engine/platform/services/clock.h"
#include "engine/platform/services/device.h"
#include "engine/platform/services/haptics.h"
#include "engine/platform/services/life_cycle.h"
#include "engine/platform/services/rating_prompt.h"
#include "engine/platform/services/rewarded_video.h"
#include "engine/scene/scenes.h"
#include "game/core/app/scene_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/helpers/version_handler.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/currency/currency_transations.h"

namespace Quillo {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kMaxFrameRate = 1000;
constexpr float kSaveDelay = 1;

// Counts from 1: the time stamp 0 falls on the first of January and gives 1, and 86400, a day
// later, gives 2.
int DayOfYear(uint32_t timeStamp)
{
    using namespace std::chrono;
    const sys_days day = floor<days>(ApplicationManager::ConvertTimeStampToDateTime(timeStamp));
    return int((day - sys_days(year_month_day(day).year() / January / 1)).count()) + 1;
}

/// 0 for what never happened, and when the clock has gone back.
uint32_t SecondsSince(uint32_t then, uint32_t now) { return then == 0 ? 0 : SaturatingSubtract(now, then); }

// Copies each table's type into its items, so that an item can be asked for its type without its
// table.
void GiveItemsTheirType(GameAssets& assets)
{
    for (UnlockableContentInfo& table : assets.unlockableContentInfoArray) {
        for (UnlockableContent& item : table.unlockableContentArray)
            item.unlockableContentType = table.unlockableContentType;
    }
}

void SetFrameRate(int configured)
{
    // Zero or less falls back to 60 and 5000 is cut to 1000, so the rate is positive and the
    // division below is valid.
    const int rate = configured > 0 ? std::min(configured, kMaxFrameRate) : kDefaultFrameRate;
    Screen::SetTargetFrameRate(rate);
    Screen::SetVerticalSync(true);
    Time::SetFixedStep(1.0f / float(rate));
}

// Acts only on a difference, so a track already in the wanted state gets no call.
void SwitchTrack(SoundManagerTracks track, bool isOn, bool shouldBeOn)
{
    if (shouldBeOn && !isOn)
        SoundManager::Instance()->UnmuteTrack(track);
    else if (isOn && !shouldBeOn)
        SoundManager::Instance()->MuteTrack(track);
}

}  // namespace

// The saved state is built from the other two, so they must be declared before it in the class:
// members are initialised in the order of their declaration. They are also destroyed in reverse,
// so the state goes first.
ApplicationManager::ApplicationManager(GameConfig config, GameAssets assets)
    : m_gameConfig(std::make_unique<GameConfig>(std::move(config))),
      m_gameAssets(std::make_unique<GameAssets>(std::move(assets))),
      m_gameDatas(std::make_unique<GameDatas>(*m_gameConfig, *m_gameAssets))
{
}

// Defined here because the header only declares the types behind the unique pointers, and deleting
// them needs their full definitions.
ApplicationManager::~ApplicationManager() = default;

void ApplicationManager::OnCreate()
{
    // A second instance leaves before it can start the services again or take the first one's
    // place.
    if (s_singleton) {
        GetObject().Destroy();
        GetObject().SetActive(false);
        return;
    }
    Platform& platform = Platform::Current();
    platform.designAnalytics.Initialize();
    platform.social.Initialize();
    platform.social.Send({"activate_app"});

    // From here on the static accessors work; before this they would dereference an empty handle.
    s_singleton = this;
    GetObject().KeepAcrossScenes();
    currentCulture = platform.device.PreferredLanguage();
    // The configuration goes first, because the assets are initialised from it.
    m_gameConfig->Initialize(m_gameDatas->appVersion());
    m_gameAssets->Initialize(*m_gameConfig);
    Input::EnableLetterKeys(m_gameConfig->application.cheatMode);
}

void ApplicationManager::OnStart() { LoadDatas(); }

void ApplicationManager::LoadDatas()
{
    // Subscribed before the load starts, so a load that completes within the call is not missed.
    GameDatas::onLoadComplete.Add(this, [this] { StartRoutine(LoadSequenceCR()); });
    m_gameDatas->LoadDatas();
}

Routine ApplicationManager::LoadSequenceCR()
{
    GameDatas& datas = *m_gameDatas;
    datas.Initialize();
    OnAdInitialized();
    Platform::Current().haptics.SetEnabled(datas.isVibrationActive());
    co_await NextFrame();

    GiveItemsTheirType(*m_gameAssets);
    m_gameConfig->WhenInitialized({this, &ApplicationManager::SetupLaunchRemoteConfigs});
    if (VersionHandler(datas.appVersion()).PredatesObjectives())
        datas.haveCompleteTutorial.Set(true);
    datas.sessionCount.Set(SaturatingAdd(datas.sessionCount(), 1));
    datas.LoadSettings();
    SetFrameRate(m_gameConfig->application.targetFrameRate);
    CheckAppLaunchTimes();
}

void ApplicationManager::SetupLaunchRemoteConfigs()
{
    // Applies the configured sound defaults in the first session only, recognised by a count still
    // at 0. On later launches the player's own choice stands.
    if (const auto& sound = SoundManager::Instance()->settingsInfo; sound && m_gameDatas->sessionCount() == 0) {
        SwitchTrack(SoundManagerTracks::Sfx, sound->Settings.SfxOn, m_gameConfig->application.enableBaseSound);
        SwitchTrack(SoundManagerTracks::Music, sound->Settings.MusicOn, m_gameConfig->application.enableBaseMusic);
    }
    m_gameDatas->appVersion.Set(BuildInfos::GetApplicationVersion());
}

void ApplicationManager::CheckAppLaunchTimes()
{
    // Runs to its end once per start. A resume can also bring control here, and if the saved state
    // is not loaded yet nothing is changed and the launch sequence does the work later.
    if (utcInitialized || !GameDatas::isInitialized)
        return;

    GameDatas& datas = *m_gameDatas;
    const uint32_t now = DeviceTime();
    if (datas.firstApplicationLaunchTime() == 0)
        datas.firstApplicationLaunchTime.Set(now);
    // On the very first launch the stored time was set to now just above, so the span is 0.
    timeSinceFirstLaunch = SecondsSince(datas.firstApplicationLaunchTime(), now);
    // UtcTime counts on from this value for the rest of the run.
    utcLaunchTime = now;

    if (DayOfYear(datas.lastApplicationQuitTime()) != DayOfYear(now)) {
        newDay = true;
        datas.achievementStats().IncrementStat(1, AchievementStats::kDaysPlayed);
    }
    if (const int days = DayOfYear(now) - DayOfYear(datas.lastApplicationLaunchTime()); days >= 1)
        datas.consecutiveDaysLaunches.Set(days == 1 ? SaturatingAdd(datas.consecutiveDaysLaunches(), 1) : 1);

    // A quit at 1000 and a launch at 1600 give 600 seconds, which also join the running total that
    // TakeTimeAway hands out.
    timeSinceLastAppQuit = SecondsSince(datas.lastApplicationQuitTime(), now);
    *s_timeAway += *timeSinceLastAppQuit;
    // Set before the event, so listeners find every time ready, and from now on a resume goes to
    // CheckAppFocusTimes.
    utcInitialized = true;
    onUTCTimeUpdated.Raise();
}

// Handles a resume after the launch check. It leaves utcLaunchTime alone, so UtcTime keeps
// counting from the launch.
void ApplicationManager::CheckAppFocusTimes()
{
    const uint32_t now = DeviceTime();
    const uint32_t lastQuit = m_gameDatas->lastApplicationQuitTime();
    m_gameDatas->lastApplicationLaunchTime.Set(now);
    if (DayOfYear(lastQuit) != DayOfYear(now))
        newDay = true;
    timeSinceLastAppQuit = SecondsSince(lastQuit, now);
    *s_timeAway += *timeSinceLastAppQuit;
    onUTCTimeUpdated.Raise();
}

void ApplicationManager::OnUpdate()
{
    // Zero or less means that no save is waiting.
    if (m_timeBeforeSave <= 0)
        return;
    // Unscaled, so a save still comes due while game time is slowed or stopped.
    m_timeBeforeSave -= Time::UnscaledDelta();
    if (m_timeBeforeSave <= 0)
        m_gameDatas->SaveDatas();
}

void ApplicationManager::OnPause(bool paused)
{
    if (paused)
        SaveOnLeaving();
    else if (utcInitialized)
        CheckAppFocusTimes();
    else
        CheckAppLaunchTimes();
}

void ApplicationManager::OnQuit() { SaveOnLeaving(); }
void ApplicationManager::OnDestroy() { m_gameDatas->SaveDatas(); }

void ApplicationManager::SaveOnLeaving()
{
    // Settled first, so that whatever the landings change is part of the save.
    CurrencyTransations::SettleAllFlights();
    // Before the launch check there is no launch time to count from, and UtcTime would give only
    // the seconds since the start. The stored quit time is kept instead.
    if (utcInitialized)
        m_gameDatas->lastApplicationQuitTime.Set(UtcTime());
    m_gameDatas->SaveDatas();
}

void ApplicationManager::OnAdInitialized()
{
    // The next video loads within a frame of the last one's end, too soon for the check to see: the ad buttons
    // would keep the state that they read at its end.
    RewardedVideo& video = Platform::Current().video;
    video.onHidden.Add(this, &ApplicationManager::OnRewardedVideoSpent);
    video.onDisplayFailed.Add(this, &ApplicationManager::OnRewardedVideoSpent);
    StartRoutine(CheckRewardedVideoCR());
}

void ApplicationManager::OnRewardedVideoSpent()
{
    // Raises only if the buttons were last told that a video was ready. The flag is now false, so
    // the check below announces the next one as a change.
    if (std::exchange(lastRewardedVideoAvailable, false))
        onRewardedVideoAvailabilityChange.Raise(false);
}

Routine ApplicationManager::CheckRewardedVideoCR()
{
    for (;;) {
        const bool available = CanWatchRewardedVideo("RV_WinPanel_GaugeMultiplyReward");
        // Stores the new answer and raises the event only when it differs from the last one, so a
        // steady state stays quiet.
        if (std::exchange(lastRewardedVideoAvailable, available) != available)
            onRewardedVideoAvailabilityChange.Raise(available);
        co_await Seconds(1);
    }
}

Routine ApplicationManager::CheckNetworkReachabilityCR()
{
    for (bool wasReachable = false;;) {
        if (std::exchange(wasReachable, NetworkReachable()) != NetworkReachable())
            onNetworkReachabilityChange.Raise(wasReachable);
        co_await Seconds(1);
    }
}

Routine ApplicationManager::PlayTimeCR()
{
    for (;;)
        co_await Seconds(1);
}

// With a launch time of 1000 and 90 real seconds since the start this gives 1090.
uint32_t ApplicationManager::UtcTime() { return SaturatingAdd(*utcLaunchTime, SaturatingCast<uint32_t>(Time::Real())); }
uint32_t ApplicationManager::DeviceTime() { return SaturatingCast<uint32_t>(Platform::Current().clock.UtcSeconds()); }

std::chrono::sys_seconds ApplicationManager::ConvertTimeStampToDateTime(uint32_t timeStamp)
{
    return std::chrono::sys_seconds(std::chrono::seconds(timeStamp));
}

uint32_t ApplicationManager::TakeTimeAway(std::string_view countdown)
{
    // A name not seen before starts at 0 and so receives the whole total of this run.
    uint64_t& counted = (*s_timeAwayCounted)[std::string(countdown)];
    // With 600 seconds away in total, the first call gives 600 and a second gives 0; after a
    // resume that adds 50, the next gives 50.
    return SaturatingCast<uint32_t>(*s_timeAway - std::exchange(counted, *s_timeAway));
}

const std::string& ApplicationManager::ApplicationVersion() { return Config().application.version; }
const std::string& ApplicationManager::CurrentScene() { return Scenes::Current(); }
bool ApplicationManager::NetworkReachable() { return Platform::Current().device.IsNetworkReachable(); }
bool ApplicationManager::IsAdsEnabled() { return Config().application.enableAds; }

bool ApplicationManager::CanWatchRewardedVideo(std::string_view /*placement*/)
{
    // The video service is asked only when ads are enabled and the network is there. The placement
    // has no part in the answer.
    return IsAdsEnabled() && NetworkReachable() &&
           Platform::Current().video.IsReady(Config().ads.rewardedVideoAdUnitID);
}

void ApplicationManager::ShowRatebox()
{
    if (Config().ratebox.useRatebox && !Config().ads.reviewMode)
        Platform::Current().rating.Request();
}

// Each request restarts the delay, so a burst ends in one save: requests at 0 and 0.6 seconds save
// at about 1.6.
void ApplicationManager::SaveGameDatas() { s_singleton->m_timeBeforeSave = kSaveDelay; }
void ApplicationManager::LoadScene(Scene::SceneId scene) { LoadScene(NameOf(scene)); }

void ApplicationManager::LoadScene(std::string_view name)
{
    // The pieces in the air go with the scene.
    CurrencyTransations::SettleAllFlights();
    // The save comes due after the scene change, which works because this object is kept across
    // scenes.
    SaveGameDatas();
    Scenes::Load(name);
}

void ApplicationManager::SetCurrentSceneManager(Scene::ASceneManager& manager) { currentSceneManager = manager; }
void ApplicationManager::Quit() { Platform::Current().lifeCycle.Quit(); }

}  // namespace Quillo
