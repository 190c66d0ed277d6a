#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Quillo::Bake {

inline constexpr int kSampleRate = 44100;

inline size_t FramesIn(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }
inline double GainOf(double decibels) { return std::pow(10, decibels / 20); }

/// Sound in memory, channels interleaved.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    float RootMeanSquare() const;

    void Amplify(double gain);
    /// Takes out what lies below hearing, such as the constant offset of some instruments.
    void RemoveRumble();
    /// Adds what rings on after `frames` to the beginning, as the previous round of a loop would.
    void FoldIntoLoop(size_t frames);
    /// Drops the inaudible end and fades what is left of it.
    void TrimTail();
    /// Ducks smoothly under every peak above `ceiling`. The end is taken to lead into the beginning.
    void Limit(float ceiling);
};

/// `quality` is the encoder's, -1..10.
void WriteOgg(const Wave& wave, int quality, const std::filesystem::path& file);

/// Runs a program without a shell and waits for it. Throws when it fails.
void RunProgram(std::vector<std::string> arguments);

}  // namespace Quillo::Bake
