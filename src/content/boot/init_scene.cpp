/*
 * Builds the first scene from the configuration. BuildInitScene loads the settings with their
 * overrides, then adds the sound manager, the application with its camera, and the loading screen.
 */
#include "content/boot/init_scene.h"

#include "content/effects/scene_effects.h"
#include "content/presentation/sound_manager_object.h"
#include "content/scenery/outdoors.h"
#include "content/tables/game_assets.h"
#include "engine/base/data.h"
#include "engine/camera/camera_blender.h"
#include "engine/render/camera.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo::Content {
namespace {

GameConfig LoadConfig(std::span<const ConfigOverride> overrides)
{
    Data data = Data::Load("data/config.json");
    // Overrides apply in order, so the last one wins where two name the same path. They work on
    // the raw data, and therefore come before the conversion to GameConfig.
    for (const ConfigOverride& change : overrides)
        data = data.With(change.path, change.json);
    return data.As<GameConfig>();
}

void AddApplication(Object& parent, GameConfig config)
{
    Object& object = parent.AddChild("Application");
    auto& application = object.Add<ApplicationManager>(std::move(config), MakeGameAssets());
    Camera& camera = AddGameCamera(object);
    application.m_mainCamera = camera;
    application.m_cameraBlender = camera.GetObject().Add<CameraBlender>();
    DressMainCamera(camera);
}

}  // namespace

void BuildInitScene(Object& root, std::span<const ConfigOverride> overrides)
{
    GameConfig config = LoadConfig(overrides);
    // Copied out first, because the config is moved into the application below and its strings
    // can't be relied on after that.
    const std::string privacyAddress = config.application.privacyUrl;
    AddSoundManager(root);
    AddApplication(root, std::move(config));
    AddLoadingScreen(root, privacyAddress);
}

}  // namespace Quillo::Content
