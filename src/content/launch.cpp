#include "content/launch.h"

#include "content/boot/init_scene.h"
#include "content/boot/main_scene.h"
#include "content/dev/dev_scene.h"
#include "content/phone/phone_overlays.h"
#include "content/presentation/sound_manager_object.h"
#include "engine/scene/object.h"
#include "game/core/app/scene_manager.h"

namespace Quillo::Content {

void LaunchGame(std::span<const ConfigOverride> overrides)
{
    const std::string_view first = NameOf(Scene::SceneId::InitScene);
    const std::vector<ConfigOverride> kept(overrides.begin(), overrides.end());
    Scenes::Register(std::string(first), {[kept](Object& root) { BuildInitScene(root, kept); }});
    Scenes::Register(std::string(NameOf(Scene::SceneId::MainScene)), MainSceneSteps());
    CreatePhoneOverlays();
    Scenes::Open(first);
}

void LaunchDevScene(std::string_view name)
{
    CreatePhoneOverlays();
    AddSoundManager(Object::Create("Services"));
    DevScene::Open(name);
}

}  // namespace Quillo::Content
