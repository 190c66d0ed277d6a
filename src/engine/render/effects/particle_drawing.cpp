// Where an emitter's particles have got to, and their triangles.

#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_emitter.h"

namespace Quillo {
namespace {

// A streak grows by the distance covered in this time: at 10 units a second across the view, it is
// 0.5 longer than the particle's size, whatever that size is.
constexpr float kStreakSeconds = 0.05f;
constexpr float kScrapShape = 0.6f;  // Height over width.

/// Half the width and half the height of a particle of size 1.
struct Axes {
    Vec3 right;
    Vec3 up;
};

// At 90 degrees `right` becomes half of the old up, and `up` half of the old right, negated.
Axes Turned(Vec3 right, Vec3 up, float degrees)
{
    const float cosine = std::cos(Radians(degrees)) * 0.5f;
    const float sine = std::sin(Radians(degrees)) * 0.5f;
    return {right * cosine + up * sine, up * cosine - right * sine};
}

Axes Streak(const View& view, Vec3 way)
{
    const Vec3 across = Normalized(Cross(way, view.Forward()));
    const Vec3 along = Cross(view.Forward(), across);
    // A particle at rest, or one that moves straight along the view, has no direction in the
    // picture, so it gets a plain upright quad.
    if (across == Vec3(0))
        return Turned(view.Right(), view.Up(), 0);
    // Only the part of `way` that lies across the view lengthens the quad. If that part is 1, half
    // the height is 0.5 * (1 + 1) = 1, twice that of a particle at rest.
    return {across * 0.5f, along * 0.5f * (1 + Dot(way, along))};
}

}  // namespace

ParticleEmitter::Look ParticleEmitter::LookOf(const Particle& particle) const
{
    const auto age = float(m_time - particle.birth);
    const float progress = InverseLerp(0, particle.life, age);

    // The closed form of motion under gravity and drag.
    const float drag = m_style.drag;
    // `kept` is the share of the first speed that is left, `coasted` its integral over the age,
    // and `fallen` the integral of `coasted`. With drag 2 at age 0.5 they are about 0.37, 0.32 and
    // 0.09. Without drag the last two are 0.5 and 0.125, by formulas of their own, as the others
    // would divide by zero.
    const float kept = std::exp(-drag * age);
    const float coasted = drag > 0 ? (1 - kept) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

    Vec3 origin = particle.origin;
    Vec3 velocity = particle.velocity;
    float scale = particle.scale;
    // These particles were stored in the emitter's space, so the transform of this moment places
    // them. The others were converted at birth by Spawn.
    if (m_style.followsEmitter) {
        scale = std::abs(GetTransform().WorldScale().x);
        origin = GetTransform().PointToWorld(origin);
        velocity = GetTransform().DirectionToWorld(velocity) * scale;
    }
    const Vec3 gravity = -kUp * m_style.gravity * scale;
    const float growth = m_style.sizeOverLife.IsEmpty() ? 1 : m_style.sizeOverLife.Evaluate(progress);
    Color color = particle.color * m_style.colorOverLife.Evaluate(progress);
    // With a fade of 0.3, alpha is untouched up to progress 0.7, halved at 0.85 and gone at 1.
    color.a *= 1 - InverseLerp(1 - m_style.fade, 1, progress);

    return {.position = origin + velocity * coasted + gravity * fallen,
            .velocity = velocity * kept + gravity * coasted,
            .size = particle.size * growth * scale,
            .angle = particle.angle + particle.spin * age,
            .color = color};
}

void ParticleEmitter::Submit(DrawList& list)
{
    if (m_particles.empty())
        return;

    m_looks.clear();
    Bounds bounds;
    for (const Particle& particle : m_particles) {
        const Look& look = m_looks.emplace_back(LookOf(particle));
        bounds.Grow(Bounds{look.position - look.size, look.position + look.size});
    }
    // Meshes are tested against the view one by one, since each is an item of its own. Quads share
    // one item, so they are tested together.
    if (m_style.mesh)
        SubmitMeshes(list);
    else if (list.GetView().Sees(bounds))
        SubmitQuads(list, bounds);
}

void ParticleEmitter::SubmitMeshes(DrawList& list)
{
    // The list keeps a pointer to this material until the picture is drawn, so it must be a member
    // and not a local.
    m_material = {};
    for (size_t i = 0; i < m_looks.size(); ++i) {
        const Look& look = m_looks[i];
        const Vec3 axis = m_style.facing == ParticleFacing::Tumbling ? m_particles[i].axis : kUp;
        // What is opaque cannot fade, so it shrinks.
        const Mat4 matrix = Compose(look.position, AngleAxis(look.angle, axis), Vec3(look.size * look.color.a));
        const Bounds bounds = m_style.mesh->GetBounds().Transformed(matrix);
        if (list.GetView().Sees(bounds))
            list.Add({m_style.mesh.get(), &m_material, matrix, bounds, look.color.WithAlpha(1)});
    }
}

void ParticleEmitter::SubmitQuads(DrawList& list, const Bounds& bounds)
{
    m_material = {.shader = m_style.sprite ? "unlit" : "particle",
                  .texture = m_style.sprite.texture,
                  .blend = m_style.blend,
                  .isTwoSided = true};
    const View& view = list.GetView();
    const auto axesOf = [&](const Look& look, Vec3 axis) -> Axes {
        switch (m_style.facing) {
        case ParticleFacing::Camera: break;
        case ParticleFacing::Ground: return Turned(kRight, kForward, look.angle);
        case ParticleFacing::Motion: return Streak(view, look.velocity * (kStreakSeconds / look.size));
        // The view's own axes are turned about the particle's axis, so the quad swings through
        // edge-on positions as its angle grows.
        case ParticleFacing::Tumbling:
            const Quat rotation = AngleAxis(look.angle, axis);
            return Turned(rotation * view.Right(), rotation * view.Up() * kScrapShape, 0);
        }
        return Turned(view.Right(), view.Up(), look.angle);
    };

    MeshData& sketch = list.Sketch(m_material, bounds);
    // LookOf was run over m_particles in order, so one index serves both vectors.
    for (size_t i = 0; i < m_looks.size(); ++i) {
        const Look& look = m_looks[i];
        // This must come before the axes are worked out, because a streak divides by the size.
        if (look.size <= 0)
            continue;
        const Axes axes = axesOf(look, m_particles[i].axis);
        AddQuad(sketch, look.position, axes.right * look.size, axes.up * look.size, look.color, m_style.sprite.uv);
    }

    // The shape travels in the glow, which the shader has no other use for, so that all shapes share one call.
    for (Vertex& vertex : sketch.vertices)
        vertex.glow = float(m_style.shape);
}

}  // namespace Quillo
