/*
 * Holds a prop still until its tile has appeared, lets physics move it from then on, and handles
 * its first contact with water and the player's kicks. OnCreate waits through the tile's event,
 * and EnableInteraction ends that wait. The water trigger records the surface height and calls
 * Sink, which sets m_despawned; that flag starts the buoyancy of a floating prop and silences
 * later splashes and kicks.
 */
#include "game/characters/props/interactable_element.h"

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/effects/fx_manager.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/tiles/tile.h"

namespace Quillo {
namespace {

constexpr float kSinkPause = 3;
constexpr float kShrinkSeconds = 3;
constexpr float kSplashHearing = 10;

const GameConfig& Config() { return ApplicationManager::Config(); }

}  // namespace

void InteractableElement::OnCreate()
{
    if (!m_needTile)
        return;
    m_collider->SetEnabled(false);
    m_rigidbody->SetKinematic(true);
    // A tile set beforehand, through InitLinkedTile or directly, wins over one found among the
    // parents.
    if (!m_linkedTile)
        m_linkedTile = Handle<Tile>(GetObject().FindInParents<Tile>());
    if (!m_linkedTile) {
        // With no tile to wait for, the prop is let loose at once; otherwise it would stay frozen.
        Log::Error("{} stands on no tile", GetObject().Path());
        return EnableInteraction();
    }
    if (m_linkedTile->Appeared())
        EnableInteraction();
    else
        m_linkedTile->onAppeared.Add(this, &InteractableElement::EnableInteraction);
}

void InteractableElement::InitLinkedTile(Tile& tile) { m_linkedTile = Handle<Tile>(&tile); }

void InteractableElement::EnableInteraction()
{
    if (m_linkedTile)
        m_linkedTile->onAppeared.RemoveAll(this);
    m_collider->SetEnabled(true);
    m_rigidbody->SetKinematic(false);
}

void InteractableElement::OnTriggerEnter(Collider& other)
{
    const Object& water = other.GetObject();
    if (m_despawned || !Config().game.waterLayer.Contains(water.GetLayer()))
        return;
    m_surface = water.Position().y;
    // The height comes from the water object, not from the contact: with water at -2 and a nearest
    // point of (3, -2.4, 7), the splash is at (3, -2, 7).
    const Vec3 nearest = other.ClosestPoint(GetTransform().Position());
    Sink({nearest.x, m_surface, nearest.z});
}

void InteractableElement::Sink(Vec3 point)
{
    m_despawned = true;
    FXManager::SpawnSplash(point);
    const GameConfig::IdleArcade& tuning = Config().idleArcade;
    m_rigidbody->m_angularDrag += 1;
    if (m_floatOnWater) {
        // Floating adds to the prop's own drag, sinking replaces it: with a drag of 1 and a
        // setting of 3, floating gives 4 and sinking 3.
        m_rigidbody->m_drag += tuning.waterFloatDrag;
    } else {
        m_rigidbody->m_drag = tuning.waterSinkDrag;
        if (m_needToDestroyAfterSink)
            StartRoutine(ShrinkAfterSinkCR());
    }
    PlaySoundOptions options = PlaySoundOptions::ThreeDimensional(point);
    options.MaxDistance = kSplashHearing;
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::WaterSplash, options);
}

Routine InteractableElement::ShrinkAfterSinkCR()
{
    co_await Seconds(kSinkPause);
    // With the pause before it, the prop is gone about 6 seconds after it met the water.
    Tweens::Scale(&GetTransform(), 0, kShrinkSeconds).OnComplete(this, [this] { GetObject().Destroy(); });
}

// A buoyancyAmount of 1 just cancels gravity and 1.5 pushes up with half of it, whatever the
// prop's mass.
void InteractableElement::OnPhysicsStep()
{
    // Pushed up only while under the surface that it met, so that it bobs there. The sea lies well below the
    // streets: a push before any water would hold a prop in the air under the quay's edge.
    if (m_floatOnWater && m_despawned && GetTransform().Position().y < m_surface)
        m_rigidbody->AddAcceleration(-Physics::kGravity * Config().idleArcade.buoyancyAmount);
}

void InteractableElement::OnCollisionEnter(const Collision& collision)
{
    if (m_despawned || !collision.other.GetObject().Find<PlayerCharacter>())
        return;
    HapticPlayer::PlayGlobalHaptic(HapticType::SoftImpact);
    // InteractableType::None keeps the haptic but has no sound.
    const SoundInfo* sound = m_interactableType == InteractableType::Ballon  ? SoundKeys::Sfx::BallKick
                             : m_interactableType == InteractableType::Other ? SoundKeys::Sfx::Crowbar
                                                                             : nullptr;
    if (sound)
        SoundManager::Instance()->PlaySound(sound, PlaySoundOptions::ThreeDimensional(GetTransform().Position()));
}

}  // namespace Quillo
