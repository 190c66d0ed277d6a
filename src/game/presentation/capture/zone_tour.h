#pragma once

#include "engine/base/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Quillo {

class Character;
class ParticleEmitter;
class VirtualCamera;

/// One stop of a filmed tour: a camera, a place and a pose for the character, and how long the stop lasts. A stop
/// with no time never ends, so the tour stays there.
class CPIInterestZone final : public Component {
public:
    Handle<VirtualCamera> m_requiredCamera;
    float m_delayBeforeChanging = 0;  ///< Seconds.
    std::string m_animation;          ///< The state that the character plays, when set.
    bool m_needCameraLookAt = false;
    bool m_needCameraFollow = false;
    std::vector<Handle<Transform>> m_objectToShake;
    bool isOver = false;
    Handle<Character> m_character;

    /// Shows its camera and puts the character in its place at that height.
    void Activate(float characterY);

private:
    Routine EndCR();
};

/// Flies the character off on a sledge along a curve from the start point through the intermediate one to the end.
class SantaSledgeBehavior final : public Component {
public:
    Handle<Transform> m_sledgeObject;
    std::vector<Handle<ParticleEmitter>> m_particles;
    Handle<Transform> m_startPointTRS;
    Handle<Transform> m_intermediatePointTRS;
    Handle<Transform> m_endPointTRS;
    float m_speed = 0.25f;  ///< Of the curve, a second.

    void Launch(Character& character);
    bool IsFlying() const { return m_isFlying; }

private:
    void OnUpdate() override;

    float m_timer = 0;
    Vec3 m_oldPos{0};
    bool m_isFlying = false;
};

/// Takes the first player who walks into its trigger on a tour of its stops, one after the other. The last stop
/// comes after a fade, and for the sledge tour it launches the sledge.
class CPIZoneManager final : public Component, public TriggerListener {
public:
    enum class ZoneType { Santa };

    ZoneType m_zoneType = ZoneType::Santa;
    std::vector<Handle<CPIInterestZone>> m_cpiInterestZones;
    bool lockCharacterMovement = true;

    bool HasStarted() const { return m_hasStarted; }
    /// Past its last stop, or at one that is gone.
    bool HasEnded() const { return m_hasEnded; }
    size_t CurrentZoneIndex() const { return m_currentZoneIndex; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnUpdate() override;
    void Begin(Character& character);
    void ActivateZone(size_t index);
    Routine LastZoneCR();

    bool m_hasStarted = false;
    bool m_hasEnded = false;
    bool m_isFading = false;
    size_t m_currentZoneIndex = 0;
    Handle<Character> m_character;
    float m_characterY = 0;
};

}  // namespace Quillo
