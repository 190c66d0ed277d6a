/*
 * Finds a particle template by its key in two parallel lists and spawns it under the given parent,
 * or else under the spawner. A call without a spawner passes quietly, and OnStart removes the
 * spawner when the configuration has diegetic signs off.
 */
#include "game/presentation/effects/fx_spawner.h"

#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {

void FxSpawner::PlayEffect(std::string_view key, Vec3 position, Transform* parent)
{
    FxSpawner* spawner = Instance();
    if (!spawner)
        return;
    const Template<ParticleEmitter>* effect = TryAt(spawner->effects, IndexOf(spawner->keys, key));
    if (!effect || !*effect) {
        Log::Warning("FxSpawner - no effect {}", key);
        return;
    }

    effect->Instantiate(parent ? parent : &spawner->GetTransform(), [position](ParticleEmitter& emitter) {
        Transform& pose = emitter.GetTransform();
        // The local rotation becomes the world one, so a turned parent does not tilt the effect.
        pose.SetRotation(pose.LocalRotation());
        pose.SetPosition(position);
        emitter.m_playsOnEnable = true;
        emitter.m_destroysWhenDone = true;
    });
}

void FxSpawner::OnStart()
{
    if (!ApplicationManager::Config().idleArcade.useDiegeticSign)
        Remove();
}

}  // namespace Quillo
