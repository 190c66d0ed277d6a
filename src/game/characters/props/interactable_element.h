#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace Quillo {

class Body;
class Tile;

/// A loose thing on a tile that the player can kick about: a ball, a cone, a crate. It stays put until its tile has
/// appeared, and in the water it floats or sinks.
class InteractableElement final : public Component, public TriggerListener, public CollisionListener {
public:
    enum class InteractableType { Ballon, Other, None };

    Handle<Tile> m_linkedTile;
    bool m_floatOnWater = false;
    Handle<Body> m_rigidbody;
    Handle<Collider> m_collider;
    InteractableType m_interactableType = InteractableType::Other;
    bool m_needTile = true;
    bool m_needToDestroyAfterSink = true;

    bool HasSunk() const { return m_despawned; }

    void InitLinkedTile(Tile& tile);
    void EnableInteraction();
    /// Splashes at that point of the water and floats or goes down.
    void Sink(Vec3 point);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    Routine ShrinkAfterSinkCR();

    float m_surface = 0;
    bool m_despawned = false;
};

}  // namespace Quillo
