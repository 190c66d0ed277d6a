#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "game/activities/fights/boss/boss_fight_step.h"

namespace Quillo {

class Animator;
class Collider;
class IndicatorArrow3D;
class ParticleEmitter;

/// The duel: once the player walks into the step's sphere he is pinned in front of the boss, and each tap of the
/// screen is a punch, until the boss has taken enough.
class BeatBossStep final : public BossFightStep, public TriggerListener {
public:
    int m_requiredNbrOfHit = 15;
    Handle<ParticleEmitter> m_hitParticles;  ///< At every punch.
    Handle<Transform> m_playerTargetTRS;     ///< Where the player is pinned.
    Handle<Collider> m_trigger;              ///< The sphere on the step's object.

    static constexpr float kArmingDelay = 0.1f;  ///< Seconds from the start until taps count.
    static constexpr float kDuelDelay = 1;       ///< Seconds from the pinning to the duel's start.
    static constexpr float kFacingShare = 0.3f;  ///< Of the way from the step's heading towards the player's side.

    /// A punch landed: the punches so far, and those needed.
    static inline StaticEvent<int, int> onTapBossAction;
    /// The duel begins, a moment after the player was pinned.
    static inline StaticEvent<> setBeatBossStepAction;
    /// The player was taken out of the duel before its end, after it had begun.
    static inline StaticEvent<> onLeaveBeatBossStep;

    void StartStep() override;
    bool CheckIfStepCompleted() override;
    void EndStep() override;
    void CancelStep() override;

    int Hits() const { return m_currentNbrOfHit; }
    bool HoldsPlayer() const { return m_holdsPlayer; }

    /// The heading of a pinned player: the step's, turned a share of the way towards the side of the boss where he
    /// stands. Where he stands on the boss, none.
    static std::optional<Vec3> PinnedFacing(Vec3 stepForward, Vec3 bossPosition, Vec3 playerPosition);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsPlayer(const Collider& other) const;
    Routine ArmCR();
    Routine AnnounceDuelCR();
    void HoldPlayer();
    void Punch();
    /// Gives the player back his legs, his camera and his fists, if the duel holds him.
    void ReleasePlayer();
    void DestroyArrow();

    Handle<Animator> m_bossAnimator;
    Handle<IndicatorArrow3D> m_arrow;
    RoutineHandle m_announcement;
    bool m_playerHasEntered = false;
    bool m_canHit = false;
    bool m_holdsPlayer = false;
    bool m_announced = false;  ///< The duel has begun for the player who is held.
    int m_currentNbrOfHit = 0;
};

}  // namespace Quillo
