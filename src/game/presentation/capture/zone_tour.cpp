/*
 * Leads a character who enters a trigger through a list of stops. CPIZoneManager hands him to the
 * zones and activates the first; a zone with a delay places him, waits and raises isOver, which
 * the manager polls each frame before it moves on. The last of several stops is reached through
 * LastZoneCR, behind a fade, and for the Santa type the sledge then takes him along its curve. The
 * manager's started, fading and ended flags keep these stages from being entered twice.
 */
#include "game/presentation/capture/zone_tour.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/character_movement.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick.h"
#include "game/characters/player/player_character.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/app/theme_manager.h"
#include "game/core/config/theme_profile.h"
#include "game/presentation/effects/fx_manager.h"

namespace Quillo {
namespace {

constexpr float kCoverTime = 1.25f;    ///< Seconds that the screen stays covered before the last stop.
constexpr float kLastStopDelay = 1;    ///< Seconds after the reveal.
constexpr float kSeatHeight = 0.125f;  ///< Units that the character sits above the sledge.
constexpr float kTurnRate = 500;       ///< Times the frame time, the share of the way to the heading.

// Starts at a and ends at c, while b only pulls the curve towards itself: halfway, the weights are
// 0.25, 0.5 and 0.25.
Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, float t)
{
    const float u = 1 - t;
    return u * u * a + 2 * u * t * b + t * t * c;
}

}  // namespace

void CPIInterestZone::Activate(float characterY)
{
    if (GameManager* game = GameManager::Instance(); game && m_requiredCamera)
        game->SetCurrentVirtualCamera(*m_requiredCamera);
    if (!m_character)
        return;
    Character& character = *m_character;
    // Only x and z are taken from the zone. The height is the one the manager noted when the tour
    // began, so a zone may be placed at any height.
    const Vec3 place = GetTransform().Position();
    if (character.m_characterMovement)
        character.m_characterMovement->PlaceAt({place.x, characterY, place.z});
    else
        character.GetTransform().SetPosition({place.x, characterY, place.z});
    character.GetTransform().SetRotation(LookRotation(Flat(GetTransform().Forward()), kUp));
    if (m_needCameraLookAt && m_requiredCamera)
        m_requiredCamera->m_lookAt = character.GetTransform();
    if (m_needCameraFollow && m_requiredCamera)
        m_requiredCamera->m_follow = character.GetTransform();
    // A stop without a delay has no end of its own: EndCR is not started, so isOver stays as it is
    // and the manager waits here. Shaking and animation are left out too.
    if (m_delayBeforeChanging <= 0)
        return;
    for (const Handle<Transform>& shaken : m_objectToShake)
        Tweens::PunchScale(shaken, Vec3(0.1f), m_delayBeforeChanging, 7, 1.5f).SetEase(Ease::Linear);
    if (!m_animation.empty())
        character.GetAnimator().Play(m_animation);
    StartRoutine(EndCR());
}

Routine CPIInterestZone::EndCR()
{
    co_await Seconds(m_delayBeforeChanging);
    // The camera may have gone during the wait. Both links are cleared, whichever of the two flags
    // had set them.
    if (m_requiredCamera) {
        m_requiredCamera->m_lookAt = nullptr;
        m_requiredCamera->m_follow = nullptr;
    }
    isOver = true;
}

void SantaSledgeBehavior::Launch(Character& character)
{
    // Checked before anything is touched, so an incomplete set-up leaves the character standing as
    // he was.
    if (!m_sledgeObject || !m_startPointTRS || !m_intermediatePointTRS || !m_endPointTRS)
        return;
    Environment::Current().fog.isEnabled = true;
    // The theme is asked for only once the application is initialized; otherwise the fog is
    // switched on in the colour it has.
    if (const ThemeProfile* theme = ApplicationManager::IsInitialized() ? ThemeManager::Current() : nullptr)
        Environment::Current().fog.color = theme->fogColor;
    // Gravity or leftover speed would otherwise carry him off the sledge that he is about to be
    // attached to.
    if (auto* body = character.GetObject().Find<Body>()) {
        body->m_useGravity = false;
        body->SetVelocity({});
    }
    // His own steps would hold him to the open ground.
    if (character.m_characterMovement)
        character.m_characterMovement->SetEnabled(false);
    character.GetObject().SetParent(m_sledgeObject);
    if (character.characterSkin)
        character.characterSkin->GetTransform().SetLocalEuler({0, 90, 0});
    // Done after the parenting, because local values are now relative to the sledge.
    character.GetTransform().SetLocalPosition(character.GetTransform().LocalPosition() + kUp * kSeatHeight);
    character.GetTransform().SetLocalRotation(kNoRotation);
    character.GetAnimator().SetEnabled(false);
    for (const Handle<ParticleEmitter>& particles : m_particles) {
        if (particles)
            particles->Play();
    }
    m_timer = 0;
    // The first heading is measured from where the sledge stands now, not from the start of the
    // curve.
    m_oldPos = m_sledgeObject->Position();
    m_isFlying = true;
}

void SantaSledgeBehavior::OnUpdate()
{
    if (!m_isFlying)
        return;
    if (!m_sledgeObject || !m_startPointTRS || !m_intermediatePointTRS || !m_endPointTRS) {
        m_isFlying = false;
        return;
    }
    // The speed is the share of the flight per second, so 0.25 means four seconds. The cap makes
    // the last frame land exactly on the end point and lets the test for the end succeed.
    m_timer = std::min(m_timer + Time::Delta() * m_speed, 1.0f);
    // The flight stays in the plane z = 0, whatever depth the three points have. They are read
    // anew each frame, so moving them bends the path.
    const auto onPlane = [](Vec3 point) { return Vec3(point.x, point.y, 0); };
    const Vec3 position = Bezier(onPlane(m_startPointTRS->Position()), onPlane(m_intermediatePointTRS->Position()),
                                 onPlane(m_endPointTRS->Position()), m_timer);
    Transform& sledge = *m_sledgeObject;
    sledge.SetPosition(position);
    // A step shorter than 0.0001 units has no usable direction to normalize, so the sledge keeps
    // its rotation.
    if (const Vec3 motion = position - m_oldPos; LengthSquared(motion) > 1e-8f) {
        const Quat heading = LookRotation(Normalized(motion), kUp);
        // The share reaches 1 in any frame of 2 milliseconds or more (500 x 0.002), and the sledge
        // then takes the heading at once; the cap keeps it from turning past.
        sledge.SetRotation(Slerp(sledge.Rotation(), heading, std::min(kTurnRate * Time::Delta(), 1.0f)));
    }
    m_oldPos = position;
    if (m_timer < 1)
        return;
    for (const Handle<ParticleEmitter>& particles : m_particles) {
        if (particles)
            particles->Stop();
    }
    m_isFlying = false;
}

void CPIZoneManager::OnTriggerEnter(Collider& other)
{
    if (m_hasStarted)
        return;
    // The collider may sit on a child of the player, hence the search upwards. Other colliders do
    // not start the tour.
    if (auto* player = other.GetObject().FindInParents<PlayerCharacter>()) {
        // On foot, so that his poses show.
        player->SetRidePrefered(false);
        player->Ride(false);
        Begin(*player);
    }
}

void CPIZoneManager::Begin(Character& character)
{
    m_hasStarted = true;
    m_character = character;
    m_characterY = character.GetTransform().Position().y;
    if (Joystick* joystick = InputControllers::InputManager::ActiveJoystick(); joystick && lockCharacterMovement)
        joystick->canInput = false;
    // All zones get him before the first is activated, because a zone without a character switches
    // the camera at most and never ends by itself.
    for (const Handle<CPIInterestZone>& zone : m_cpiInterestZones) {
        if (zone)
            zone->m_character = character;
    }
    ActivateZone(0);
}

void CPIZoneManager::ActivateZone(size_t index)
{
    // Past the last stop, or at one that is gone, the tour is over.
    if (index >= m_cpiInterestZones.size() || !m_cpiInterestZones[index]) {
        m_hasEnded = true;
        return;
    }
    m_currentZoneIndex = index;
    m_cpiInterestZones[index]->Activate(m_characterY);
}

void CPIZoneManager::OnUpdate()
{
    // The fading flag matters while LastZoneCR waits: the current zone is still over then, and
    // each frame would start the routine again.
    if (!m_hasStarted || m_hasEnded || m_isFading)
        return;
    const CPIInterestZone* zone =
        m_currentZoneIndex < m_cpiInterestZones.size() ? m_cpiInterestZones[m_currentZoneIndex].Get() : nullptr;
    if (!zone) {
        m_hasEnded = true;
        return;
    }
    if (!zone->isOver)
        return;
    const size_t next = m_currentZoneIndex + 1;
    // With four stops, the end of the third (index 2) gives next = 3 and starts the fade. With a
    // single stop, next is 1, the test fails and ActivateZone(1) ends the tour without a fade.
    if (next + 1 == m_cpiInterestZones.size()) {
        m_isFading = true;
        StartRoutine(LastZoneCR());
        return;
    }
    ActivateZone(next);
}

Routine CPIZoneManager::LastZoneCR()
{
    if (FXManager* effects = FXManager::Instance()) {
        effects->FadeOut();
        effects->FadeIn(kCoverTime);
    }
    // 2.25 seconds in all, and the same when there is no effects manager to fade the screen.
    co_await Seconds(kCoverTime + kLastStopDelay);
    // The routine is started only with at least two stops in the list, so the subtraction does not
    // wrap round.
    ActivateZone(m_cpiInterestZones.size() - 1);
    // The last stop is the tour's end, whether or not it lasts.
    m_hasEnded = true;
    // Launched after the stop has placed him; the other way round, the placement would take him
    // off his seat.
    if (m_zoneType == ZoneType::Santa && m_character) {
        if (auto* sledge = GetObject().Find<SantaSledgeBehavior>())
            sledge->Launch(*m_character);
    }
}

}  // namespace Quillo
