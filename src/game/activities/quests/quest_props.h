#pragma once

#include "engine/base/curve.h"
#include "engine/motion/tween.h"
#include "engine/physics/contact.h"
#include "engine/scene/template.h"
#include "game/characters/combat/character_health.h"

#include <string>
#include <vector>

namespace Quillo {

class ParticleEmitter;
class PlayerCharacter;
class PlayerTrigger;
class QuestStep;
class SpeechBubble;
class TaskDisplay;

/// Raises or lowers the flag that cops react to, on the player.
void SetPlayerDoingBad(bool isDoingBad);

/// Something to pick up for a quest. Touched, it reports to the step that put it there, flies to the player and rides
/// along, out of sight, until the quest ends.
class OBJToGather final : public Component, public TriggerListener {
public:
    std::vector<Template<>> m_possiblesVisuals;  ///< One is chosen at random.
    Curve m_sendCurve;                           ///< Height over the flight, by its share done.
    std::vector<Handle<Component>> m_decor;      ///< Spin and hover; removed once collected.

    /// The step that reports this pickup; set by the step.
    QuestStep* m_step = nullptr;

    bool hasBeenCollected() const { return m_hasBeenCollected; }
    Object* visual() const { return m_visual.Get(); }

    /// Flies to the player after `delay` seconds, over `timeTo`; then hides and follows him.
    void Move(float timeTo, float delay);
    /// Seen again, and off to `target`: gone on landing.
    void SendTo(Vec3 target);

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    Routine MoveCR(float timeTo, float delay);

    Handle<Object> m_visual;
    bool m_hasBeenCollected = false;
    Vec3 m_startPos;
    Tween m_jump;
};

/// A car that the player beats up: it rocks at each blow and goes up in flames at the last. A wreck that leaves the
/// view is cleared away.
class DestroyableCarHealth final : public CharacterHealth {
public:
    Handle<ParticleEmitter> explodeParticles;
    Handle<ParticleEmitter> fireParticles;
    Handle<Object> m_wreckRoot;  ///< Cleared away with its fire; its own object when empty.

    bool hasBeenDestroyed() const { return m_hasBeenDestroyed; }
    int takenHits() const { return m_takenHits; }

private:
    void OnCreate() override;
    void OnStart() override;
    void ApplyDamageEffect() override;
    void ApplyDeadEffect(int forceMult) override;

    void Report();
    void OnLeftView();

    bool m_hasBeenDestroyed = false;
    int m_takenHits = 0;
    Tween m_rock;
    Tween m_squash;
};

/// Where someone waits for the player: his line shows in a bubble as the player comes near. Visited, the zone clears
/// itself away once out of view.
class GoToQuestZone final : public Component, public TriggerListener {
public:
    std::string ThingsToTell;
    Handle<PlayerTrigger> m_bubbleDisplayPlayerTrigger;
    Handle<SpeechBubble> m_interactBubble;  ///< Taken from the pool when none is authored.
    Handle<Transform> m_speechTransform;
    Handle<Transform> npcTransform;  ///< Where hand-ins fly to.
    Handle<Object> m_spawnedRoot;    ///< The instance that the step made, cleared away with the zone.

    bool hasPlayerEntered() const { return m_hasPlayerEntered; }

    /// Typed into the bubble; skipped without one.
    void SetText(std::string_view text);
    void ShowBubble();
    void HideBubble();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLeftView();

    bool m_hasPlayerEntered = false;
};

/// A ride parked for the taking: standing still and facing it for `stealDuration` seconds breaks in, with a crowbar,
/// under a gauge. Any move starts the count again.
class StealableVehicle final : public Component, public TriggerListener {
public:
    float stealDuration = 3;  ///< Seconds.
    Handle<TaskDisplay> m_taskDisplay;

    /// The step that it reports to; set by the step.
    QuestStep* m_step = nullptr;

    static constexpr float kStillSpeedSquared = 0.2f;

    bool hasBeenStealed() const { return m_hasBeenStealed; }
    float currentStealProgress() const { return m_currentStealProgress; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PutAwayCrowbar(bool endTask);
    void HideDisplay();
    void Report();

    bool m_hasBeenStealed = false;
    Handle<PlayerCharacter> m_player;
    float m_currentStealProgress = 0;
};

}  // namespace Quillo
