/*
 * Hands the launch cover over from this component's own image to FXManager: the image stays opaque
 * until a level has loaded, then the black screen stands in for it until the game data is
 * initialized.
 */
#include "game/ui/fades/launch_game_fade.h"

#include "engine/canvas/image.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/effects/fx_manager.h"

namespace Quillo {

void LaunchGameFade::OnCreate()
{
    m_img->m_color.a = 1;
    GameManager::onLevelLoaded.Add(this, &LaunchGameFade::OnLevelLoaded);
}

void LaunchGameFade::OnLevelLoaded()
{
    // Both covers change within one call, so no frame is drawn between them.
    m_img->m_color = kClear;
    FXManager::Instance()->ShowBlackScreen();
    GameDatas::WhenInitialized({this, &LaunchGameFade::Init});
}

void LaunchGameFade::Init() { FXManager::Instance()->FadeIn(ApplicationManager::Config().ui.fadeTransitionDelay); }

}  // namespace Quillo
