/*
 * Registers a scene's head with the application object, or turns back to the first scene when that
 * is not initialised.
 */
#include "game/core/app/scene_manager.h"

#include "engine/scene/scenes.h"
#include "game/core/app/application_manager.h"
#include "game/ui/ui_manager.h"

namespace Quillo::Scene {

void ASceneManager::OnCreate()
{
    if (!ApplicationManager::IsInitialized()) {
        Scenes::Load(NameOf(SceneId::InitScene));
        // Nothing was registered, so this component must not go on running.
        SetEnabled(false);
        return;
    }
    ApplicationManager::SetCurrentSceneManager(*this);
    if (m_UIManager)
        m_UIManager->SetSceneManager(this);
}

}  // namespace Quillo::Scene
