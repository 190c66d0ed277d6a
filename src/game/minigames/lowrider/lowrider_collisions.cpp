/*
 * Answers a hard enough knock on the car with a sound, a puff and a haptic.
 */
#include "game/minigames/lowrider/lowrider_collisions.h"

#include "engine/render/effects/particle_emitter.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {

void LowriderCollisions::OnCollisionEnter(const Collision& collision)
{
    // Compared squared, which spares a square root: the limit of 1.5 is a speed of about 1.22.
    if (LengthSquared(collision.relativeVelocity) <= kMinSquaredSpeed)
        return;
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::BasketBallBounceGround,
                                        PlaySoundOptions::ThreeDimensional(collision.point));
    if (m_collisionPSPrefab)
        m_collisionPSPrefab.Instantiate(&GetTransform(), [&](ParticleEmitter& puff) {
            // Placed at the contact with no rotation, whatever the car's own pose.
            puff.GetObject().SetPosition(collision.point);
            puff.GetObject().SetRotation(kNoRotation);
            puff.Play();
        });
    HapticPlayer::PlayGlobalHaptic(HapticType::SoftImpact);
}

}  // namespace Quillo
