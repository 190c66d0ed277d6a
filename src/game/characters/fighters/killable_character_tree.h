#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class AIAttack;
class KillableCharacterHealth;
class KillableCharacterMovement;
class Object;

/// The mind of a passer-by or a gang fighter: he wanders until the player comes near, then runs at him and fights, or
/// flees; he calms down while a cop chases the player, and once he is dead nothing moves him again.
class KillableCharacterTree final : public Component {
public:
    enum class StateBehavior { None, Wandering, Chasing, Combating, Fleeing, Dead };
    /// Bits of what he does this frame.
    enum StateFlag : int { None = 0, Moving = 1, Attacking = 2, Aiming = 4 };

    Handle<AIAttack> characterAttack;
    Handle<KillableCharacterMovement> killableCharacterMovement;
    Handle<KillableCharacterHealth> killableCharacterHealth;
    bool m_isAgressive = true;  ///< Chases and fights; else flees.

    StateBehavior CurrentStateBehavior() const { return m_stateBehavior; }
    void SetCurrentStateBehavior(StateBehavior state);
    int CurrentStateFlag() const { return m_stateFlag; }
    void SetCurrentStateFlag(int flags);

    void StartFleeing(Object& enemy);

private:
    void OnStart() override;
    void OnUpdate() override;

    void StepFlags();
    void StepState();
    /// Distance to the target; infinite without one.
    float TargetDistance() const;
    float WeaponRange() const;
    void Engage(Object& enemy);
    void Leave(StateBehavior state);
    void Enter(StateBehavior state);

    int m_stateFlag = None;
    StateBehavior m_stateBehavior = StateBehavior::None;
};

}  // namespace Quillo
