#pragma once

#include "engine/base/callback.h"
#include "engine/motion/tween.h"
#include "game/characters/character.h"

namespace Quillo {

class ParticleEmitter;

/// The moves of a court figure, as the court's clips call them: the dribble, the catch and the throw. The ball in
/// the hand and the bouncing ball are shown and hidden by turns.
struct BasketballMoves {
    Handle<Object> m_handBallGO;
    Handle<Object> m_dribbleGO;
    Vec3 m_dribbleStartLocalPos;
    Vec3 m_dribbleStartLocalRot;  ///< Degrees.
    Vec3 m_dribbleDownLocalPos;
    Vec3 m_dribbleDownLocalRot;
    Handle<ParticleEmitter> m_ballDownPS;
};

/// The player's double on the court, in the player's skin. Its throw clip lets the ball go.
class BasketballCharacter final : public Character {
public:
    BasketballMoves moves;

    void GetBall();
    /// `callback` runs once, when the throw clip lets the ball go.
    void Throw(Callback<> callback);
    void Win();
    void Lose();
    void ResetAnimator();
    void CancelActions();
    /// Drops a throw that has not let its ball go yet.
    void DropThrowCallback() { m_throwCallback = {}; }
    /// Listens to the clips of the skin it wears now.
    void ListenToClips();

    void OnThrowBall();
    void OnCatchBall();
    void OnJumpStart() {}
    void OnJumpDown() {}
    void OnDribbleStart();
    void OnDribbleRelease();
    void OnDribbleDown();
    void OnDribbleCatch();

private:
    void OnDestroy() override { m_ballDribbleSequence.Kill(); }
    void ShowHandBall(bool hand, bool dribble) const;

    bool m_listenToEvents = true;
    Tween m_ballDribbleSequence;
    Callback<> m_throwCallback;
};

/// A figure on the court that only its own clips drive: a player warming up at the side.
class BasketballAICharacter final : public Component {
public:
    BasketballMoves moves;
    Handle<Animator> m_animator;

private:
    void OnCreate() override;
    void OnDestroy() override { m_ballDribbleSequence.Kill(); }
    void OnDribbleStart();
    void OnDribbleRelease();
    void OnDribbleDown();
    void OnDribbleCatch();

    Tween m_ballDribbleSequence;
};

}  // namespace Quillo
