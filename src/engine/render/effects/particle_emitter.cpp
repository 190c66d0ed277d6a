/*
 * Runs emitters from pass to pass. BeginPass starts a pass and enters the emitter with the clock,
 * which calls Advance in the effects phase until it reports that nothing is left to do. Advance
 * drops particles whose life is over, then Emit turns elapsed time into owed particles and Spawn
 * records their births. Commands go out to all the layers found from the object, while each layer
 * keeps its own time and debt. AddParticles and ParticleEffect build such layers from styles.
 */
#include "engine/render/effects/particle_emitter.h"

#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr size_t kMostParticles = 512;
// Keeps the divisor of std::fmod above zero when a looping style has a duration of 0.
constexpr float kShortestPass = 0.01f;

float Draw(Between range, RandomGenerator& random) { return random.Range(range.min, range.max); }

}  // namespace

/// Advances the emitters that are playing, so that idle ones cost nothing.
class ParticleClock final : public System {
public:
    void Add(ParticleEmitter& emitter)
    {
        // The flag keeps an emitter from being listed twice, which would advance it twice a frame.
        if (!std::exchange(emitter.m_isClocked, true))
            m_playing.emplace_back(emitter);
    }

    void Run(Phase phase) override
    {
        if (phase != Phase::Effects)
            return;
        // The flag is written in the same step that decides on removal, so it agrees with the list
        // and a later BeginPass can enter the emitter again.
        std::erase_if(m_playing, [this](ParticleEmitter* emitter) {
            return !emitter || !(emitter->m_isClocked = emitter->IsLive() && emitter->Advance(m_random));
        });
    }

private:
    std::vector<Handle<ParticleEmitter>> m_playing;
    RandomGenerator m_random;
};

void ParticleEmitter::OnEnable()
{
    Drawable::OnEnable();
    if (m_playsOnEnable)
        BeginPass();
}

void ParticleEmitter::OnDisable()
{
    Drawable::OnDisable();
    m_isEmitting = false;
    m_particles.clear();
}

void ParticleEmitter::Play()
{
    for (ParticleEmitter* layer : GetObject().FindAllInChildren<ParticleEmitter>())
        layer->BeginPass();
}

void ParticleEmitter::Stop()
{
    for (ParticleEmitter* layer : GetObject().FindAllInChildren<ParticleEmitter>())
        layer->m_isEmitting = false;
}

void ParticleEmitter::Clear()
{
    for (ParticleEmitter* layer : GetObject().FindAllInChildren<ParticleEmitter>())
        layer->m_particles.clear();
}

bool ParticleEmitter::IsPlaying() const
{
    return std::ranges::any_of(GetObject().FindAllInChildren<ParticleEmitter>(), [](const ParticleEmitter* layer) {
        return layer->m_isEmitting || !layer->m_particles.empty();
    });
}

void ParticleEmitter::BeginPass()
{
    // A loop that is emitting is left alone, but a single pass starts over even while it is still
    // running.
    if (!GetObject().IsActive() || !IsEnabled() || (m_isEmitting && m_style.loops))
        return;
    m_isEmitting = true;
    m_isBurstDue = true;
    m_passTime = -m_style.delay;
    m_owed = 0;
    GetSystem<ParticleClock>().Add(*this);
}

bool ParticleEmitter::Advance(RandomGenerator& random)
{
    const float seconds = m_space == DrawSpace::Interface ? Time::UnscaledDelta() : Time::Delta();
    m_time += seconds;
    std::erase_if(m_particles, [this](const Particle& particle) { return m_time >= particle.birth + particle.life; });
    if (m_isEmitting)
        Emit(seconds, random);

    // An emitter that is to destroy its object stays clocked after its own last particle, because
    // a layer below may still be playing and it has to notice when that ends.
    if (m_isEmitting || !m_particles.empty() || (m_destroysWhenDone && IsPlaying()))
        return true;
    if (m_destroysWhenDone)
        GetObject().Destroy();
    return false;
}

void ParticleEmitter::Emit(float seconds, RandomGenerator& random)
{
    m_passTime += seconds;
    if (m_passTime < 0)
        return;

    // In the frame that ends the delay, only the time after it counts: if a step of 0.03 leaves
    // m_passTime at 0.01, a rate of 100 earns 1 particle and not 3.
    m_owed += m_style.rate * std::min(seconds, m_passTime);
    if (std::exchange(m_isBurstDue, false))
        m_owed += float(m_style.burst);
    // The fraction is carried over. A rate of 50 earns 0.8 in a step of 0.016, so the first step
    // spawns none, and the second reaches 1.6, spawns one and keeps 0.6.
    for (; m_owed >= 1; --m_owed)
        Spawn(random);

    if (!m_style.loops) {
        // Without a rate, a single pass ends as soon as its burst is out, whatever its duration.
        m_isEmitting = m_style.rate > 0 && m_passTime < m_style.duration;
    } else if (m_passTime >= m_style.duration) {
        // The overshoot counts towards the next pass, which keeps loops in step: with a duration
        // of 1, 1.02 becomes 0.02. The delay is not repeated.
        m_passTime = std::fmod(m_passTime, std::max(m_style.duration, kShortestPass));
        m_isBurstDue = true;
    }
}

Vec3 ParticleEmitter::DrawDirection(RandomGenerator& random) const
{
    // In the flat interface the spread opens to both sides of up; the second draw only lends its
    // sign.
    if (m_space == DrawSpace::Interface)
        return AngleAxis(std::copysign(Draw(m_style.spread, random), random.Range(-1.0f, 1.0f)), kForward) * kUp;

    // Drawing the height, not the angle, covers the sphere evenly.
    const float height = random.Range(std::cos(Radians(m_style.spread.max)), std::cos(Radians(m_style.spread.min)));
    const float around = random.Range(0.0f, 2 * kPi);
    const float width = std::sqrt(std::max(1 - height * height, 0.0f));
    return {width * std::cos(around), height, width * std::sin(around)};
}

void ParticleEmitter::Spawn(RandomGenerator& random)
{
    // Emit pays the debt all the same, so births refused at the limit are not made up for later.
    if (m_particles.size() >= kMostParticles)
        return;

    const Vec3 direction = DrawDirection(random);
    const Vec3 inBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
    Particle particle{
        .birth = m_time,
        .life = Draw(m_style.life, random),
        .origin = m_style.offset + inBox * m_style.box + direction * Draw(m_style.radius, random),
        .velocity = direction * Draw(m_style.speed, random),
        .axis = Normalized(random.InUnitSphere()),
        .scale = 1,
        .size = Draw(m_style.size, random),
        .angle = Draw(m_style.angle, random),
        .spin = Draw(m_style.spin, random),
        .color = m_style.color * (m_style.palette.empty() ? kWhite : random.Pick(m_style.palette)),
    };
    if (!m_style.followsEmitter) {
        const Transform& transform = GetTransform();
        particle.scale = std::abs(transform.WorldScale().x);
        particle.origin = transform.PointToWorld(particle.origin);
        particle.velocity = transform.DirectionToWorld(particle.velocity) * particle.scale;
    }
    m_particles.push_back(particle);
}

ParticleEmitter& AddParticles(Object& object, const std::vector<ParticleStyle>& layers, DrawSpace space)
{
    const auto addLayer = [space](Object& holder, const ParticleStyle& style) -> ParticleEmitter& {
        auto& emitter = holder.Add<ParticleEmitter>(style);
        emitter.m_space = space;
        emitter.m_playsOnEnable = false;
        emitter.Stop();  // On an active object it has already begun.
        return emitter;
    };
    // `layers` must hold at least one style, as the first goes on `object` itself and the rest are
    // counted from the second.
    ParticleEmitter& first = addLayer(object, At(layers, 0));
    for (const ParticleStyle& style : std::span(layers).subspan(1))
        addLayer(object.AddChild("Layer"), style);
    return first;
}

Template<ParticleEmitter> ParticleEffect(std::string name, std::vector<ParticleStyle> layers, DrawSpace space)
{
    return {std::move(name), [layers = std::move(layers), space](Object& root) {
                // Only the root's emitter destroys the object, and its IsPlaying waits for the
                // layers below. AddParticles left them all waiting, so the loop sets them to play
                // when enabled.
                AddParticles(root, layers, space).m_destroysWhenDone = true;
                for (ParticleEmitter* layer : root.FindAllInChildren<ParticleEmitter>())
                    layer->m_playsOnEnable = true;
            }};
}

}  // namespace Quillo
