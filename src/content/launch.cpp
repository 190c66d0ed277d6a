/*
 * Starts the program in the game or in a development scene. Both public functions can end in
 * OpenGame, which registers the two game scenes, adds the phone overlays and opens the first
 * scene; a development scene outside the city skips that registration.
 */
#include "content/launch.h"

#include "content/boot/init_scene.h"
#include "content/boot/main_scene.h"
#include "content/dev/dev_scene.h"
#include "content/phone/phone_overlays.h"
#include "content/presentation/sound_manager_object.h"
#include "engine/scene/object.h"
#include "game/core/app/scene_manager.h"

namespace Quillo::Content {

namespace {

void OpenGame(std::span<const ConfigOverride> overrides, DevScene::Build addition)
{
    const std::string_view first = NameOf(Scene::SceneId::InitScene);
    // A span owns nothing, and the build step may run after the caller's array is gone, so the
    // step carries its own copy.
    const std::vector<ConfigOverride> kept(overrides.begin(), overrides.end());
    Scenes::Register(std::string(first), {[kept](Object& root) { BuildInitScene(root, kept); }});
    std::vector<Scenes::Step> steps = MainSceneSteps();
    // Null for a normal launch. A city scene's step goes last, so it finds the main scene's own
    // steps done.
    if (addition)
        steps.emplace_back(addition);
    Scenes::Register(std::string(NameOf(Scene::SceneId::MainScene)), std::move(steps));
    CreatePhoneOverlays();
    Scenes::Open(first);
}

}  // namespace

void LaunchGame(std::span<const ConfigOverride> overrides) { OpenGame(overrides, nullptr); }

void LaunchDevScene(std::string_view name, std::span<const ConfigOverride> overrides)
{
    if (const DevScene::Build inTheCity = DevScene::InTheCity(name))
        return OpenGame(overrides, inTheCity);
    CreatePhoneOverlays();
    AddSoundManager(Object::Create("Services"));
    DevScene::Open(name);
}

}  // namespace Quillo::Content
