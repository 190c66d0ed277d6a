#pragma once

#include "engine/base/curve.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Quillo {

/// A number that each particle draws anew, or a fixed one.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

/// Drawn by shaders/particle.frag, which knows them by these numbers.
enum class ParticleShape { Soft, Disc, Ring, Star, Glint, Puff, Square };

enum class ParticleFacing {
    Camera,
    Ground,
    Motion,    ///< Faces the camera, drawn out along its way.
    Tumbling,  ///< Turns about an axis of its own, like a scrap of paper.
};

/// One stream of particles. Lengths are in units of the emitter's scale, and it sprays along its own y axis.
///
///     {.shape = ParticleShape::Star, .color = kGold, .burst = 8, .life = {0.3f, 0.5f}, .speed = 4, .gravity = 9}
struct ParticleStyle {
    ParticleShape shape = ParticleShape::Soft;
    Sprite sprite;  ///< In place of the shape.
    MeshRef mesh;   ///< In place of both: lit and opaque, and `size` is its scale.
    ParticleFacing facing = ParticleFacing::Camera;
    Blend blend = Blend::Alpha;

    Color color = kWhite;        ///< Taken at a particle's birth.
    std::vector<Color> palette;  ///< Each particle multiplies its colour by one of these.
    Gradient colorOverLife;      ///< Multiplies too.
    float fade = 0.3f;           ///< 0..1: the last share of its life, over which it fades out.

    int burst = 0;       ///< At the start of each pass.
    float rate = 0;      ///< A second, throughout each pass.
    float delay = 0;     ///< Seconds before the first pass.
    float duration = 1;  ///< Seconds of one pass.
    bool loops = false;

    Between life = 1;  ///< Seconds.
    Between size = 0.5f;
    Curve sizeOverLife;     ///< Multiplies the size, unless it is empty.
    Between angle{0, 360};  ///< Degrees, at its birth.
    Between spin;           ///< Degrees a second.

    Vec3 offset;                  ///< Of the place of birth.
    Vec3 box;                     ///< The size of the box in which they are born.
    Between radius;               ///< How far along its way a particle begins.
    Between spread{0, 180};       ///< Degrees between its way and the y axis: 90 makes a ring.
    Between speed;                ///< Units a second.
    float gravity = 0;            ///< Units a second squared; negative rises.
    float drag = 0;               ///< A second: the speed falls by a factor of e in 1 / drag seconds.
    bool followsEmitter = false;  ///< Particles move with it after their birth.
};

}  // namespace Quillo
