/*
 * Describes particle effects as plain data: each function returns its own list of ParticleStyle
 * layers, and nothing is played here. Layers that loop emit at a steady rate, while the others
 * start with a burst. Small curves over a particle's life, from 0 to 1, are shared between
 * effects. Scaled() turns scene units into canvas pixels for the interface sparkle and confetti,
 * so a change to Sparkle() or Confetti() shows in those too.
 */
#include "content/effects/stock_effects.h"

#include "content/kit/palette.h"

namespace Quillo::Content::Effects {
namespace {

using namespace Palette;
using enum ParticleShape;
using enum ParticleFacing;

constexpr Color kDust = Color::Hex(0xFFF4E0);

// Ends at 0, so a particle shrinks away instead of vanishing at full size. The layers with a fade
// of 0 rely on this, through this curve or Twinkle().
Curve PopAndShrink() { return {{0, 0.4f}, {0.2f, 1}, {0.6f, 0.85f}, {1, 0}}; }
Curve Twinkle() { return {{0, 0}, {0.4f, 1}, {1, 0}}; }
// Ends at 1, so a ring is at its widest when it dies and needs a fade to go softly.
Curve Widen() { return {{0, 0.2f}, {0.35f, 0.75f}, {1, 1}}; }

/// The same effect with every length multiplied.
Layers Scaled(Layers layers, float factor)
{
    // Works on its own copy of the list. Lengths, speeds and gravity grow together while times,
    // angles, counts and drag stay, so the motion keeps its shape and timing. With a factor of 2,
    // the stars of Hit() go from 0.4 to 0.6 across to 0.8 to 1.2, and their gravity from 9 to 18.
    // A new field that holds a length must be multiplied here as well.
    for (ParticleStyle& style : layers) {
        for (Between* length : {&style.size, &style.radius, &style.speed})
            *length = {length->min * factor, length->max * factor};
        style.offset *= factor;
        style.box *= factor;
        style.gravity *= factor;
    }
    return layers;
}

}  // namespace

// clang-format off
Layers Dust()
{
    // A spread of 80 to 90 degrees throws the puffs out almost level, strong drag soon stops them,
    // and the negative gravity lets them rise a little.
    return {{.shape = Puff, .color = kDust, .burst = 10, .life = {0.4f, 0.6f}, .size = {0.5f, 0.8f},
             .sizeOverLife = PopAndShrink(), .spin = {-90, 90}, .offset = {0, 0.25f, 0}, .radius = 0.3f,
             .spread = {80, 90}, .speed = {3.5f, 5}, .gravity = -1.5f, .drag = 5}};
}

Layers DustTrail()
{
    // At 12 a second and 0.35 to 0.5 s of life, about 4 to 6 clouds are alive at once.
    return {{.shape = Puff, .color = kDust.WithAlpha(0.85f), .rate = 12, .loops = true, .life = {0.35f, 0.5f},
             .size = {0.3f, 0.5f}, .sizeOverLife = PopAndShrink(), .spin = {-90, 90}, .offset = {0, 0.15f, 0},
             .box = {0.3f, 0, 0.3f}, .spread = {0, 50}, .speed = {0.4f, 0.9f}}};
}

Layers SmokePuff()
{
    // The ring lies along the ground, and its offset of 0.06 keeps it from flickering against a
    // floor at the emitter's height.
    return {
        {.shape = Puff, .fade = 0.1f, .burst = 16, .life = {0.5f, 0.8f}, .size = {0.9f, 1.5f},
         .sizeOverLife = PopAndShrink(), .spin = {-70, 70}, .offset = {0, 0.9f, 0}, .box = {0.3f, 0.8f, 0.3f},
         .radius = 0.3f, .spread = {0, 110}, .speed = {2.5f, 4.5f}, .gravity = -3, .drag = 5},
        {.shape = Ring, .facing = Ground, .fade = 0.7f, .burst = 1, .life = 0.35f, .size = 3.6f,
         .sizeOverLife = Widen(), .offset = {0, 0.06f, 0}},
    };
}

Layers Splash()
{
    // The ring layer has both a burst and a rate: at 4 a second for 0.3 s, about one more ring
    // follows the first.
    return {
        {.shape = Disc, .facing = Motion, .palette = {kFoam, kFoam, kGlass}, .burst = 22, .life = {0.55f, 0.8f},
         .size = {0.14f, 0.3f}, .radius = 0.3f, .spread = {5, 28}, .speed = {5, 8.5f}, .gravity = 20},
        {.shape = Puff, .color = kFoam, .fade = 0.1f, .burst = 8, .life = {0.4f, 0.55f}, .size = {0.6f, 0.95f},
         .sizeOverLife = PopAndShrink(), .offset = {0, 0.2f, 0}, .radius = 0.3f, .spread = {30, 80}, .speed = {2, 3},
         .gravity = 4, .drag = 3},
        {.shape = Ring, .facing = Ground, .color = kFoam, .fade = 0.8f, .burst = 1, .rate = 4, .duration = 0.3f,
         .life = 0.9f, .size = 3.8f, .sizeOverLife = Widen(), .offset = {0, 0.04f, 0}},
    };
}

Layers Confetti()
{
    return {{.shape = Square, .facing = Tumbling, .palette = {kCash, kGold, kDanger, kRare, kEpic, kWhite},
             .fade = 0.2f, .burst = 80, .life = {1.5f, 2.3f}, .size = {0.22f, 0.34f}, .spin = {360, 800},
             .spread = {0, 38}, .speed = {7, 19}, .gravity = 8, .drag = 3}};
}

Layers Sparkle()
{
    return {{.shape = Glint, .palette = {kWhite, kLamplight, kGold}, .fade = 0, .rate = 8, .loops = true,
             .life = {0.5f, 0.8f}, .size = {0.45f, 0.85f}, .sizeOverLife = Twinkle(), .angle = 0,
             .radius = {0.4f, 0.8f}, .spread = {0, 110}, .speed = 0.25f, .followsEmitter = true}};
}

Layers Hit(float scale)
{
    // The numbers below are for a scale of 1.
    return Scaled({
        {.shape = Glint, .fade = 0, .burst = 2, .life = 0.16f, .size = {1.7f, 2.2f}, .sizeOverLife = PopAndShrink()},
        {.shape = Disc, .facing = Motion, .color = kLamplight, .burst = 9, .life = {0.18f, 0.28f}, .size = 0.11f,
         .radius = 0.3f, .speed = {7, 11}, .drag = 7},
        {.shape = Star, .color = kGold, .fade = 0, .burst = 5, .life = {0.4f, 0.55f}, .size = {0.4f, 0.6f},
         .sizeOverLife = PopAndShrink(), .spin = {-400, 400}, .spread = {20, 90}, .speed = {4, 6}, .gravity = 9, .drag = 3},
    }, scale);
}

Layers InterfaceBurst()
{
    // Written in pixels from the start, so it must not go through Scaled().
    return {
        {.shape = Ring, .fade = 0.7f, .burst = 1, .life = 0.35f, .size = 420, .sizeOverLife = Widen()},
        {.shape = Star, .palette = {kGold, kGold, kLamplight}, .fade = 0, .burst = 12, .life = {0.5f, 0.8f},
         .size = {50, 90}, .sizeOverLife = PopAndShrink(), .spin = {-300, 300}, .radius = 40, .speed = {700, 1200},
         .gravity = 900, .drag = 4},
        {.shape = Glint, .fade = 0, .burst = 8, .life = {0.4f, 0.7f}, .size = {50, 90}, .sizeOverLife = Twinkle(),
         .angle = 0, .radius = {80, 220}, .speed = 100},
    };
}
// clang-format on

Layers InterfaceSparkle() { return Scaled(Sparkle(), 120); }

// Pieces of 0.22 to 0.34 become about 37 to 58 pixels.
Layers InterfaceConfetti() { return Scaled(Confetti(), 170); }

}  // namespace Quillo::Content::Effects
