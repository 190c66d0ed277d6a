#pragma once

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

namespace Quillo::Bake {

/// A frequency that slides, evenly to the ear, over a layer's length. Hertz.
struct Glide {
    double from = 0;
    double to = 0;

    double At(double progress) const { return from * std::pow(to / from, progress); }
};

struct Wobble {
    double rate = 0;  ///< Hertz.
    double depth = 0;
};

enum class Timbre { Sine, Triangle, Saw, Square, Noise, Wood, Chime, Metal };

/// One ingredient of an effect. Times are seconds.
struct Layer {
    Timbre timbre = Timbre::Sine;
    std::vector<Glide> pitches;  ///< Successive strikes take these in turn.
    double start = 0;
    double length = 0.1;
    double attack = 0.002;
    double hold = 0;  ///< At full level after the attack; the rest of the length is the decay.
    double gain = 1;
    double drive = 0;  ///< 0 is clean, 5 is crunchy.
    std::optional<Glide> lowPass, highPass, bandPass;
    double resonance = 0.8;
    Wobble vibrato;  ///< Depth in semitones.
    Wobble tremolo;  ///< Depth 0..1.

    int strikes = 1;
    double gap = 0;      ///< From one strike to the next.
    double step = 0;     ///< Semitones added with each strike.
    double fade = 1;     ///< Gain kept from one strike to the next.
    double scatter = 0;  ///< 0..1: how far strikes stray in time, pitch and level.
};

/// A sound effect as authored; docs/sound.md describes the text.
struct Recipe {
    std::vector<Layer> layers;
    double peak = -3;  ///< Decibels below full scale.
    double room = 0;   ///< Reverberation, 0..1.
    double loop = 0;   ///< Seconds; 0 for a sound that plays once.
};

Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace Quillo::Bake
