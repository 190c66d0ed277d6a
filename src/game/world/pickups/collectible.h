#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace Quillo {

class MeshRenderer;
class ParticleEmitter;

/// A small thing that shrinks away when the player walks into its trigger, once.
class Collectible : public Component, public TriggerListener {
public:
    Handle<MeshRenderer> m_renderer;
    Handle<ParticleEmitter> m_loopPS;       ///< Optional: plays until it is collected.
    Handle<ParticleEmitter> m_collisionPS;  ///< Optional: plays then. It needs an object of its own.

protected:
    virtual void OnEnterAction();
    /// `delay` is seconds of real time.
    virtual Routine DelayInvokeCollectedAction(float delay);
    virtual void InvokeCollectedAction() = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void PlayEffects() const;
    void Vanish() const;

    bool m_collected = false;
};

class CollectibleKey final : public Collectible {
public:
    static inline StaticEvent<> onKeyCollected;

private:
    void InvokeCollectedAction() override { onKeyCollected.Raise(); }
};

class CollectibleSoftCurrency final : public Collectible {
public:
    static inline StaticEvent<> onSoftCurrencyCollected;

private:
    void InvokeCollectedAction() override { onSoftCurrencyCollected.Raise(); }
};

}  // namespace Quillo
