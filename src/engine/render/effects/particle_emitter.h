#pragma once

#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/particle_style.h"
#include "engine/scene/template.h"

namespace Quillo {

/// Plays a ParticleStyle. Its commands also reach the emitters on the objects below it, which makes an effect of
/// several layers. Deactivating it stops and clears it.
///
/// A particle is only a record of its birth; where it has got to is worked out when it is drawn. Particles draw on a
/// generator of their own, and leave the simulation's alone.
class ParticleEmitter : public Drawable {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleStyle style) : m_style(std::move(style)) {}

    ParticleStyle m_style;
    /// Over the interface it runs in real time, at its object's place in canvas pixels.
    DrawSpace m_space = DrawSpace::World;
    bool m_playsOnEnable = true;
    bool m_destroysWhenDone = false;  ///< Takes its object away once it and all below it have played out.

    /// Begins a pass, and lets the particles of earlier ones live on. A loop that is running just goes on.
    void Play();
    /// Emits no more.
    void Stop();
    /// Takes away the particles that are alive.
    void Clear();
    void Restart() { Clear(), Play(); }

    /// It or an emitter below it is emitting, or has particles alive.
    bool IsPlaying() const;
    // These two are its own.
    bool IsEmitting() const { return m_isEmitting; }
    size_t ParticleCount() const { return m_particles.size(); }

private:
    friend class ParticleClock;

    struct Particle {
        double birth;
        float life;
        Vec3 origin;
        Vec3 velocity;
        Vec3 axis;
        float scale;
        float size;
        float angle;
        float spin;
        Color color;
    };

    /// A particle at this moment.
    struct Look {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    DrawSpace Space() const override { return m_space; }
    void Submit(DrawList& list) override;

    void BeginPass();
    /// False once nothing is left to do.
    bool Advance(RandomGenerator& random);
    void Emit(float seconds, RandomGenerator& random);
    void Spawn(RandomGenerator& random);
    Vec3 DrawDirection(RandomGenerator& random) const;

    Look LookOf(const Particle& particle) const;
    void SubmitMeshes(DrawList& list);
    void SubmitQuads(DrawList& list, const Bounds& bounds);

    std::vector<Particle> m_particles;
    std::vector<Look> m_looks;  ///< Of the picture being drawn, as is the material.
    Material m_material;
    double m_time = 0;
    float m_passTime = 0;  ///< Negative during the delay.
    float m_owed = 0;      ///< Particles that the rate has earned.
    bool m_isBurstDue = false;
    bool m_isEmitting = false;
    bool m_isClocked = false;
};

/// Adds an effect of one emitter a layer: the first on `object`, which is returned, and the others on children.
/// It waits for Play().
ParticleEmitter& AddParticles(Object& object, const std::vector<ParticleStyle>& layers,
                              DrawSpace space = DrawSpace::World);

/// An effect that plays as soon as it is made, and destroys itself when it is done.
Template<ParticleEmitter> ParticleEffect(std::string name, std::vector<ParticleStyle> layers,
                                         DrawSpace space = DrawSpace::World);

}  // namespace Quillo
