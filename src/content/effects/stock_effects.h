#pragma once

#include "engine/render/effects/particle_emitter.h"

/// Effects for use anywhere, each as its layers:
///
///     ParticleEffect("Splash", Effects::Splash())                // a template that plays once and goes
///     AddParticles(body.AddChild("Hit"), Effects::Hit()).Play()  // one that stays, to play again
namespace Quillo::Content::Effects {

using Layers = std::vector<ParticleStyle>;

/// A low ring of dust, where something lands.
Layers Dust();
/// Loops: little clouds that stay behind running feet or a wheel.
Layers DustTrail();
/// A cloud that hides a person, for things that appear, change or vanish.
Layers SmokePuff();
/// At the water's surface.
Layers Splash();
/// A fountain that flutters down.
Layers Confetti();
/// Loops: glints round something precious.
Layers Sparkle();
/// Where a blow lands.
/// `scale` times as big, for a blow seen close up.
Layers Hit(float scale = 1);

/// For DrawSpace::Interface, in canvas pixels: stars that fly from a reward or a button.
Layers InterfaceBurst();
/// For DrawSpace::Interface, looping: glints round a precious card.
Layers InterfaceSparkle();
/// For DrawSpace::Interface: a fountain that fills the screen from its lower part.
Layers InterfaceConfetti();

}  // namespace Quillo::Content::Effects
