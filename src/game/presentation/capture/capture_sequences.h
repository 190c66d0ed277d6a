#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillo {

class Animator;
class LineRenderer;
class VirtualCamera;

// Short scripted scenes for recording footage, which nothing in the game starts: each runs by itself in a scene
// built for it.

/// A hero punches a pile of bills away while a thief looks on. Each press of the space bar is a punch.
class ThiefCaptureSequence final : public Component {
public:
    Handle<Animator> m_punchAnimator;
    Handle<Object> m_punchPS;  ///< Hidden at the punch.
    Handle<Animator> m_thiefAnimator;
    std::vector<Handle<Object>> m_billList;  ///< Hidden one by one.
    Handle<VirtualCamera> m_vcam;
    float m_offset = 7;

private:
    void OnStart() override { StartRoutine(HideBillsCR()); }
    void OnUpdate() override;
    Routine HideBillsCR();
};

/// The player cracks a bank's gold chest with a crowbar, turns, fights, and gives himself up to the aiming cops, seen
/// through one camera after another. It waits for a key before it starts.
class BankRobCpiSequence final : public Component {
public:
    struct Step {
        Handle<VirtualCamera> vCam;
    };

    struct AimLine {
        Handle<Transform> aimSource;
        Handle<LineRenderer> lineRenderer;
    };

    Handle<Animator> m_playerAnimator;
    Handle<Transform> m_goldChestBank;
    Handle<Transform> m_bankTransform;
    std::vector<Step> m_steps;
    Handle<Transform> m_aimTo;
    std::vector<AimLine> m_aimLines;

    /// The camera step on show, or none once the sequence has ended.
    std::optional<size_t> CurrentStep() const { return m_step; }

private:
    void OnStart() override { StartRoutine(SequenceCR()); }
    Routine SequenceCR();
    void Crowbar();
    void SquashBank();
    void DrawAimLines();
    /// False, and the sequence ends, when there is no further step.
    bool ShowNextStep();
    bool ShowStep(size_t step);

    std::optional<size_t> m_step;
};

/// Plays a state or sets a bool on an animator whenever it is enabled.
class PlayAnimationStart final : public Component {
public:
    Handle<Animator> m_animator;
    std::string m_animation;  ///< The state played, when set.
    std::string m_boolString;

private:
    void OnEnable() override;
};

}  // namespace Quillo
