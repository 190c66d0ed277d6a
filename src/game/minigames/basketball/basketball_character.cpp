/*
 * Keeps a figure's two balls, the one in the hand and the bouncing one, in step with the events of
 * its animation clips. Hold, Release, Down and Catch carry out the dribble for both kinds of
 * figure, working on the moves and the tween that the figure passes in. The player's double lets
 * dribble events through only while m_listenToEvents is set: GetBall and ResetAnimator open that
 * gate, and Throw, Win, Lose and CancelActions close it. A warming-up figure has no gate and
 * follows its clips alone.
 */
#include "game/minigames/basketball/basketball_character.h"

#include "engine/animation/animator.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/characters/skins/character_skin.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {
namespace {

// Drop and rise together last half a second. Each half is started by its own clip event, not by
// the end of the other.
constexpr float kDropTime = 0.33f;    ///< Seconds from the hand to the ground.
constexpr float kBounceTime = 0.17f;  ///< And back.

// A figure may lack either ball, so an unset handle is passed over.
void Show(const Handle<Object>& ball, bool shown)
{
    if (ball)
        ball->SetActive(shown);
}

/// Moves the bouncing ball from one pose to the other, after putting it at the first.
Tween Bounce(const BasketballMoves& moves, bool down, float duration, Ease ease)
{
    // The bouncing ball must exist here; Release and Down return before this call if it does not.
    Transform& ball = *moves.m_dribbleGO;
    // With down set, the ball starts at the ground pose and rises; otherwise it starts at the hand
    // and falls. Placing it anew each time keeps an early or late clip event from adding up to a
    // drift.
    ball.SetLocalPosition(down ? moves.m_dribbleDownLocalPos : moves.m_dribbleStartLocalPos);
    ball.SetLocalEuler(down ? moves.m_dribbleDownLocalRot : moves.m_dribbleStartLocalRot);
    const Vec3 position = down ? moves.m_dribbleStartLocalPos : moves.m_dribbleDownLocalPos;
    const Vec3 rotation = down ? moves.m_dribbleStartLocalRot : moves.m_dribbleDownLocalRot;
    return Tweens::Sequence(&ball)
        .Append(Tweens::LocalMove(&ball, position, duration).SetEase(ease))
        .Join(Tweens::LocalRotate(&ball, rotation, duration).SetEase(ease));
}

void Release(const BasketballMoves& moves, Tween& sequence)
{
    Show(moves.m_handBallGO, false);
    if (!moves.m_dribbleGO)
        return;
    Show(moves.m_dribbleGO, true);
    sequence.Kill();
    // InCubic gathers speed like a fall: halfway through the time the ball has covered only an
    // eighth of the way.
    sequence = Bounce(moves, false, kDropTime, Ease::InCubic);
}

void Down(const BasketballMoves& moves, Tween& sequence)
{
    Show(moves.m_handBallGO, false);
    if (!moves.m_dribbleGO)
        return;
    Show(moves.m_dribbleGO, true);
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::BasketBallBounceGround,
                                        PlaySoundOptions::ThreeDimensional(moves.m_dribbleGO->Position()));
    if (moves.m_ballDownPS)
        moves.m_ballDownPS->Play();
    // The old half is stopped first, or two tweens would pull the same ball in different
    // directions.
    sequence.Kill();
    // OutCubic slows towards the hand: halfway through the time, seven eighths of the way are
    // done.
    sequence = Bounce(moves, true, kBounceTime, Ease::OutCubic);
}

/// The ball is in the hand as a dribble begins.
void Hold(const BasketballMoves& moves, Tween& sequence)
{
    Show(moves.m_handBallGO, true);
    Show(moves.m_dribbleGO, false);
    sequence.Kill();
}

void Catch(const BasketballMoves& moves, Tween& sequence)
{
    // The place of the sound is read from the bouncing ball before Hold hides it.
    const Vec3 at = moves.m_dribbleGO ? moves.m_dribbleGO->Position() : Vec3();
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::BasketBallCatch, PlaySoundOptions::ThreeDimensional(at));
    Hold(moves, sequence);
}

/// The court clips' events, by name, to the figure's handlers.
template <class Figure>
void Listen(Animator& animator, Figure* figure, std::string_view name, void (Figure::*handler)())
{
    animator.OnClipEvent(name).Add(figure, [figure, handler](const std::string&) { (figure->*handler)(); });
}

}  // namespace

void BasketballCharacter::ShowHandBall(bool hand, bool dribble) const
{
    Show(moves.m_handBallGO, hand);
    Show(moves.m_dribbleGO, dribble);
}

// Needs a skin, and without one registers nothing, so it has to be called once a skin is on.
void BasketballCharacter::ListenToClips()
{
    if (!characterSkin)
        return;
    Animator& animator = GetAnimator();
    Listen(animator, this, "OnThrowBall", &BasketballCharacter::OnThrowBall);
    Listen(animator, this, "OnCatchBall", &BasketballCharacter::OnCatchBall);
    Listen(animator, this, "OnJumpStart", &BasketballCharacter::OnJumpStart);
    Listen(animator, this, "OnJumpDown", &BasketballCharacter::OnJumpDown);
    Listen(animator, this, "OnDribbleStart", &BasketballCharacter::OnDribbleStart);
    Listen(animator, this, "OnDribbleRelease", &BasketballCharacter::OnDribbleRelease);
    Listen(animator, this, "OnDribbleDown", &BasketballCharacter::OnDribbleDown);
    Listen(animator, this, "OnDribbleCatch", &BasketballCharacter::OnDribbleCatch);
}

// The ball does not show in the hand yet; that waits for the clip to reach OnCatchBall.
void BasketballCharacter::GetBall()
{
    GetAnimator().SetTrigger("ReceiveBall");
    m_listenToEvents = true;
}

// The ball stays visible in the hand until the clip reaches OnThrowBall. The gate closes so that a
// dribble event from the clip being left cannot bring the bouncing ball back. A second call before
// the release replaces the first callback, which then never runs.
void BasketballCharacter::Throw(Callback<> callback)
{
    m_ballDribbleSequence.Kill();
    ShowHandBall(true, false);
    m_throwCallback = std::move(callback);
    GetAnimator().SetTrigger("Throw");
    m_listenToEvents = false;
}

// Not gated, because Throw has already closed the gate by the time the clip gets here. The hand is
// emptied before the callback runs.
void BasketballCharacter::OnThrowBall()
{
    ShowHandBall(false, false);
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::BasketBallThrow);
    m_throwCallback.CallOnce();
}

void BasketballCharacter::OnCatchBall()
{
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::BasketBallCatch);
    ShowHandBall(true, false);
}

void BasketballCharacter::OnDribbleStart()
{
    if (m_listenToEvents)
        Hold(moves, m_ballDribbleSequence);
}

void BasketballCharacter::OnDribbleRelease()
{
    if (m_listenToEvents)
        Release(moves, m_ballDribbleSequence);
}

void BasketballCharacter::OnDribbleDown()
{
    if (m_listenToEvents)
        Down(moves, m_ballDribbleSequence);
}

void BasketballCharacter::OnDribbleCatch()
{
    if (m_listenToEvents)
        Catch(moves, m_ballDribbleSequence);
}

void BasketballCharacter::Win()
{
    // Closed along with hiding both balls, so that a last dribble event does not show one again
    // during the celebration.
    m_listenToEvents = false;
    ShowHandBall(false, false);
    GetAnimator().SetTrigger("Win");
}

void BasketballCharacter::Lose()
{
    m_listenToEvents = false;
    ShowHandBall(false, false);
    GetAnimator().SetTrigger("Lose");
}

// Leaves the balls as they are; the next clip events show or hide them.
void BasketballCharacter::ResetAnimator()
{
    m_listenToEvents = true;
    GetAnimator().Rebind();
}

// A trigger that was set but not yet used up would otherwise start its clip later. The stored
// throw callback stays; DropThrowCallback is what clears it.
void BasketballCharacter::CancelActions()
{
    m_listenToEvents = false;
    GetAnimator().ResetTrigger("ReceiveBall");
    GetAnimator().ResetTrigger("Throw");
}

// Registers for the dribble events only, since this figure neither throws nor receives a ball.
// Without an animator it stays idle.
void BasketballAICharacter::OnCreate()
{
    if (!m_animator)
        return;
    Listen(*m_animator, this, "OnDribbleStart", &BasketballAICharacter::OnDribbleStart);
    Listen(*m_animator, this, "OnDribbleRelease", &BasketballAICharacter::OnDribbleRelease);
    Listen(*m_animator, this, "OnDribbleDown", &BasketballAICharacter::OnDribbleDown);
    Listen(*m_animator, this, "OnDribbleCatch", &BasketballAICharacter::OnDribbleCatch);
}

void BasketballAICharacter::OnDribbleStart() { Hold(moves, m_ballDribbleSequence); }

void BasketballAICharacter::OnDribbleRelease() { Release(moves, m_ballDribbleSequence); }

void BasketballAICharacter::OnDribbleDown() { Down(moves, m_ballDribbleSequence); }

void BasketballAICharacter::OnDribbleCatch() { Catch(moves, m_ballDribbleSequence); }

}  // namespace Quillo
