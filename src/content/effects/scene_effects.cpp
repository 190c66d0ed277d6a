/*
 * Builds the scene's effect objects and equips the main camera. AddSceneEffects gives the root two
 * children, one with an FXManager and one with an FxSpawner, and fills both with particle
 * templates made from layer lists, some stock and some composed here. The manager takes its shake
 * helper from the main camera's object, where DressMainCamera puts one, so the camera has to be
 * dressed first for the manager to find it.
 */
#include "content/effects/scene_effects.h"

#include "content/effects/stock_effects.h"
#include "content/scenery/outdoors.h"
#include "engine/camera/camera_blender.h"
#include "engine/canvas/icons.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/presentation/camera/quillo_camera.h"
#include "game/presentation/camera/screen_shake_helper.h"
#include "game/presentation/effects/fx_manager.h"
#include "game/presentation/effects/fx_spawner.h"
#include "game/presentation/effects/image_effects.h"

namespace Quillo::Content {
namespace {

/// An angry face that pops up over a head and floats away.
Effects::Layers Anger()
{
    // The size curve overshoots: it grows from 0.2 to 1.15 in the first 15% of the life, about 0.2
    // s of 1.3 s, then settles to 1 at 30%.
    return {{.sprite = Icons::Get("emoji_mad"),
             .fade = 0.25f,
             .burst = 1,
             .life = 1.3f,
             .size = 1.1f,
             .sizeOverLife = {{0, 0.2f}, {0.15f, 1.15f}, {0.3f, 1}, {1, 0.9f}},
             .angle = {-8, 8},
             .spread = 0,
             .speed = 0.7f,
             .drag = 1.5f}};
}

/// Glints and a ring, where a job has been done.
Effects::Layers Done()
{
    Effects::Layers layers = Effects::Hit();
    // Sparkle() returns a new list by value, so these changes don't reach other users of it. The
    // glints loop by default; here a single burst of 6 replaces the steady rate, or they would go
    // on after the job is done.
    for (ParticleStyle& glints : Effects::Sparkle()) {
        glints.loops = false;
        glints.rate = 0;
        glints.burst = 6;
        layers.push_back(glints);
    }
    return layers;
}

void AddSpawner(Object& root)
{
    auto& spawner = root.AddChild("FxSpawner").Add<FxSpawner>();
    const std::pair<const char*, Effects::Layers> effects[] = {
        {"EmojiMad", Anger()},
        {"TaskDone", Done()},
        {"Smoke", Effects::SmokePuff()},
        {"Hit", Effects::Hit()},
    };
    // The two lists are filled in step: a key and its template share an index, so an entry must go
    // into both.
    for (auto& [key, layers] : effects) {
        spawner.keys.emplace_back(key);
        spawner.effects.push_back(ParticleEffect(key, layers));
    }
}

}  // namespace

void AddSceneEffects(Object& root)
{
    auto& effects = root.AddChild("FXManager").Add<FXManager>();
    effects.m_splashEffect = ParticleEffect("Splash", Effects::Splash());
    effects.m_smokePSPrefab = ParticleEffect("Smoke", Effects::SmokePuff());
    effects.m_confettiPSPrefab = ParticleEffect("Confetti", Effects::Confetti());
    effects.m_waterLevel = kWaterLevel;
    // Without a main camera the helper field keeps its default.
    if (Camera* camera = ApplicationManager::MainCamera())
        effects.m_screenShakeHelper = camera->GetObject().Find<Helpers::ScreenShakeHelper>();
    AddSpawner(root);
}

void DressMainCamera(Camera& camera)
{
    Object& object = camera.GetObject();
    auto& shake = object.Add<Helpers::ScreenShakeHelper>();
    shake.m_noiseProfile = NoiseProfile::Shake();
    // Looks for the blender on the camera's object, so that has to be in place before this runs.
    shake.m_brain = object.Find<CameraBlender>();

    auto& settings = object.Add<Helpers::QuilloCamera>();
    settings.m_postProcessingVolume = object.Add<ScreenEffect>(ColorGrade());
    auto& outline = object.Add<OutlineEffect>();
    outline.m_camera = camera;
    settings.m_postProcessingLayer = outline;

    // Both debug views start switched off and wait for something to enable them.
    object.Add<Camera_ContrastDebug>().SetEnabled(false);
    object.Add<Camera_GrayscaleDebug>().SetEnabled(false);
}

}  // namespace Quillo::Content
