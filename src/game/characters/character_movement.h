#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "game/characters/character_behaviour.h"

namespace Quillo {

/// Measures how fast its character goes, whatever moves him, and has his legs keep up.
class CharacterMovement : public CharacterBehaviour {
public:
    bool m_preventFromMoving = false;

    /// At each physics step in which he has really moved.
    Event<> onCharacterMove;

    /// Whether the tile there is unlocked and has appeared. Never between two worlds.
    virtual bool CanWalk(Vec3 position) const;
    /// Over the last physics step, as a share of the player's top speed.
    virtual float GetSpeed() const;
    /// Puts him there at once, at rest.
    virtual void PlaceAt(Vec3 position);

    void UpdateMovementSpeedAnimation();

protected:
    void OnStart() override;
    void OnPhysicsStep() override { UpdateMovementSpeedAnimation(); }

    float UnitsPerSecond() const;

    Vec3 m_lastPosition;

private:
    float m_lastAnimationSpeed = 0;
};

}  // namespace Quillo
