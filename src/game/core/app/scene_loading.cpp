/*
 * Takes the player from the consent question to a loaded world. Load runs at once if an answer is
 * stored, otherwise when the popup is answered, and starts analytics and advertising. The main
 * scene then loads when the advertising service reports itself ready or when the timeout ends,
 * whichever is first. The bar follows that load, and once the world is there the screen fades out
 * and destroys its object.
 */
#include "game/core/app/scene_loading.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/analytics.h"
#include "engine/platform/services/rewarded_video.h"
#include "engine/platform/storage/settings_store.h"
#include "engine/scene/scenes.h"
#include "game/core/app/game_manager.h"
#include "game/core/app/scene_manager.h"
#include "game/core/config/build_infos.h"
#include "game/core/save/player_pref_datas.h"
#include "game/ui/gdpr_popup.h"

namespace Quillo {
namespace {

constexpr float kFillTime = 0.3f;
constexpr float kFadeTime = 0.1f;

}  // namespace

void SceneLoading::OnCreate()
{
    m_logoImage->m_sprite = m_androidLogo;
    // This object's own routine waits for the main scene, so it has to survive the change of
    // scene.
    GetObject().KeepAcrossScenes();

    if (Platform::Current().settings.Has(PlayerPrefKey::AnsweredGDPR))
        Load();
    else
        gdprPopup.Instantiate(&m_canvasGroup->GetTransform()).onGDPRAnswered.Add(this, &SceneLoading::Load);
}

void SceneLoading::Load()
{
    Platform& platform = Platform::Current();
    platform.designAnalytics.Initialize();
    platform.customAnalytics.Initialize();
    // Added before Initialize, so that a service that is ready at once is still heard.
    platform.video.onInitialized.Add(this, &SceneLoading::LoadMainScene);
    platform.video.Initialize(BuildInfos::AdvertisingKey(), platform.settings.GetInt(PlayerPrefKey::GDPR) == 1);
    StartRoutine(TimeOutCR());
}

Routine SceneLoading::LoadAfterCR(float seconds)
{
    co_await RealSeconds(seconds);
    // The flag is shared by the whole class: the first routine to get here calls Load, and later
    // ones just end.
    if (!std::exchange(*s_skip, true))
        Load();
}

Routine SceneLoading::TimeOutCR()
{
    co_await RealSeconds(m_advertisingTimeOut);
    LoadMainScene();
}

void SceneLoading::LoadMainScene()
{
    // The service's event and the timeout may both arrive; only the first starts the load.
    if (!std::exchange(m_hasBegunLoad, true))
        StartRoutine(LoadMainSceneCR());
}

Routine SceneLoading::LoadMainSceneCR()
{
    m_loadingFillImage->m_fill = 0;
    co_await NextFrame();

    Scenes::Load(NameOf(Scene::SceneId::MainScene));
    while (Scenes::IsLoading()) {
        SetFillAmount(Scenes::Progress());
        co_await NextFrame();
    }

    SetFillAmount(1);
    // The world may be loaded before this line is reached, and its event would then already be
    // past, so the flag is looked at first.
    if (GameManager::levelLoaded)
        OnDataInitEnded();
    else
        GameManager::onLevelLoaded.Add(this, &SceneLoading::OnDataInitEnded);
}

void SceneLoading::SetFillAmount(float fill)
{
    // Each new target replaces the fill under way, so two tweens never pull at the bar together.
    m_tween.Kill();
    Tweens::Kill(m_canvasGroup);
    m_tween = Tweens::Fill(m_loadingFillImage, fill, kFillTime);
}

void SceneLoading::OnDataInitEnded()
{
    m_camera->SetActive(false);
    // Lets the bar finish its last 0.3 seconds at most before the screen fades.
    if (m_tween.IsActive())
        m_tween.OnComplete(this, &SceneLoading::FadeAway);
    else
        FadeAway();
}

void SceneLoading::FadeAway()
{
    Tweens::Fade(m_canvasGroup, 0, kFadeTime).OnComplete(this, [this] { GetObject().Destroy(); });
}

}  // namespace Quillo
