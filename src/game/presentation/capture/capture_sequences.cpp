/*
 * Plays scripted scenes from routines with timed waits, tweens and animator parameters. The bank
 * scene runs straight through SequenceCR, which moves from camera to camera by raising one step's
 * priority and lowering the last one's; m_step holds the place and is empty before the start and
 * after the end. The thief scene hides its bills by a routine while its update listens for the
 * punch key.
 */
#include "game/presentation/capture/capture_sequences.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/motion/tweens.h"
#include "engine/platform/input.h"
#include "engine/render/effects/ribbon.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

constexpr int kShown = 15;  ///< The priority of the camera step on show.

}  // namespace

Routine ThiefCaptureSequence::HideBillsCR()
{
    co_await Seconds(1.5f);
    for (const Handle<Object>& bill : m_billList) {
        if (bill)
            bill->SetActive(false);
        // Waited for a missing bill too, which keeps the timing: ten bills take 1.5 + 10 x 0.2 =
        // 3.5 seconds before the thief's animator is switched on.
        co_await Seconds(0.2f);
    }
    if (m_thiefAnimator)
        m_thiefAnimator->SetEnabled(true);
}

void ThiefCaptureSequence::OnUpdate()
{
    if (!Input::WasPressed(Key::Space))
        return;
    if (m_punchPS)
        m_punchPS->SetActive(false);
    if (m_punchAnimator)
        m_punchAnimator->SetBool("Punch", true);
}

bool BankRobCpiSequence::ShowStep(size_t step)
{
    // Lowered before the next step is checked, so the old camera gives up its priority even when
    // the sequence ends here.
    if (m_step && *m_step < m_steps.size() && m_steps[*m_step].vCam)
        m_steps[*m_step].vCam->SetPriority(0);
    // Past the last step, or at one whose camera is gone, the sequence ends.
    if (step >= m_steps.size() || !m_steps[step].vCam) {
        m_step.reset();
        return false;
    }
    m_step = step;
    m_steps[step].vCam->SetPriority(kShown);
    return true;
}

bool BankRobCpiSequence::ShowNextStep() { return m_step && ShowStep(*m_step + 1); }

void BankRobCpiSequence::SquashBank()
{
    Transform* bank = m_bankTransform;
    if (!bank)
        return;
    // The width trails the height by 0.1 seconds: the height peaks at 0.3 and is back at 0.5, the
    // width peaks at 0.4 and is back at 0.6.
    Tweens::Sequence(bank)
        .Append(Tweens::Scale(bank, Axis::Y, 1.1f, 0.3f).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(bank, Axis::Y, 1, 0.2f).SetEase(Ease::InSine))
        .Insert(0.1f, Tweens::Scale(bank, Axis::X, 1.1f, 0.3f).SetEase(Ease::InOutSine))
        .Insert(0.4f, Tweens::Scale(bank, Axis::X, 1, 0.2f).SetEase(Ease::InSine))
        .SetLoops(6);
}

void BankRobCpiSequence::Crowbar()
{
    m_playerAnimator->SetBool("Crowbar", true);
    // Six loops of 0.9 seconds fill the 5.4 seconds that SequenceCR waits after this call.
    if (m_goldChestBank)
        Tweens::ShakeRotation(m_goldChestBank, kUp * 10.0f, 0.9f, 5, 10).SetLoops(6);
    SquashBank();
}

void BankRobCpiSequence::DrawAimLines()
{
    float delay = 0;
    for (const AimLine& aim : m_aimLines) {
        if (!aim.aimSource || !aim.lineRenderer || !m_aimTo)
            continue;
        LineRenderer& line = *aim.lineRenderer;
        line.m_points = {aim.aimSource->Position(), m_aimTo->Position()};
        line.m_isLocal = false;
        // Keeps the line unseen until its delay has passed and the tween widens it.
        line.m_width = 0;
        Tweens::Value(&line, 0, 0.05f, 0.4f, [&line](float width) { line.m_width = width; }).SetDelay(delay);
        // Grows only for lines that are drawn, so a skipped entry leaves no gap in the rhythm.
        delay += 0.2f;
    }
}

Routine BankRobCpiSequence::SequenceCR()
{
    while (!Input::WasAnyKeyPressed())
        co_await NextFrame();
    // The animator is tested first, so without a player no camera is raised.
    if (!m_playerAnimator || !ShowStep(0))
        co_return;
    Crowbar();
    co_await Seconds(5.4f);
    // The player may have been destroyed during the wait.
    if (!m_playerAnimator)
        co_return;

    m_playerAnimator->SetBool("Crowbar", false);
    Tweens::Rotate(&m_playerAnimator->GetTransform(), Vec3(0, 180, 0), 1, Turn::Additive).SetEase(Ease::OutSine);
    if (m_goldChestBank)
        Tweens::ShakeRotation(m_goldChestBank, kUp * 5.0f, 1, 5, 90);
    if (!ShowNextStep())
        co_return;
    co_await Seconds(0.8f);

    m_playerAnimator->SetBool("Fight", true);
    co_await Seconds(1.2f);
    if (!ShowNextStep())
        co_return;
    co_await Seconds(0.5f);
    if (!m_playerAnimator)
        co_return;

    m_playerAnimator->SetTrigger("Surrender");
    DrawAimLines();
    // Counts the skipped entries as well. With three lines, the last starts at 0.4 and is full at
    // 0.8 seconds, and the wait is 1.3.
    co_await Seconds(0.7f + 0.2f * float(m_aimLines.size()));
    ShowNextStep();
}

void PlayAnimationStart::OnEnable()
{
    if (!m_animator)
        return;
    // A named state wins; the bool is set only when there is none.
    if (!m_animation.empty())
        m_animator->Play(m_animation);
    else
        m_animator->SetBool(m_boolString, true);
}

}  // namespace Quillo
