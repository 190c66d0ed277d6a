#pragma once

// A component hears of contacts by inheriting a listener publicly. It is called after the physics step, while it is
// live, for the colliders on its own object and, beside a Body, for all the colliders of that body.

#include "engine/base/math.h"

namespace Quillo {

class Collider;

/// Marks a component that carries its object about: a body or an agent. Triggers notice only the colliders at or
/// below such an object, however they came to be inside, and never the scenery that they stand in.
class Mover {
protected:
    ~Mover() = default;
};

/// Both sides hear of each pair of colliders, of which at least one is a trigger.
class TriggerListener {
public:
    /// Also when a volume is created, enabled or grown around the other.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// At every later step, moving or not.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when a volume shrinks, but not when either side is disabled, deactivated or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< Away from the other collider.
    Vec3 relativeVelocity;  ///< The other's velocity less one's own, just before they met.
};

/// Hears when two solid colliders begin to touch, of which at least one belongs to a body that is not kinematic.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

}  // namespace Quillo
