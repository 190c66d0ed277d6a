/*
 * Measures and reshapes sound in memory and hands it to an external encoder. Samples are
 * interleaved, so sample i belongs to channel i % channels and frame i / channels, and the methods
 * that cut or duck keep to whole frames. WriteOgg puts raw samples into a file beside the target,
 * has RunProgram encode it and then deletes it.
 */
#include "wave.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace Quillo::Bake {

float Wave::Peak() const
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::RootMeanSquare() const
{
    double sum = 0;
    for (const float sample : samples)
        sum += sample * sample;
    return float(std::sqrt(sum / double(samples.size())));
}

void Wave::Amplify(double gain)
{
    for (float& sample : samples)
        sample *= float(gain);
}

void Wave::RemoveRumble()
{
    // About 0.0028 a frame, which makes this a gentle high-pass at 20 Hz. Each channel has its own
    // running offset, so the channels do not mix.
    constexpr float kFollow = 2 * std::numbers::pi_v<float> * 20 / kSampleRate;
    std::vector<float> rumble(channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] -= rumble[i % channels];
        rumble[i % channels] += kFollow * samples[i];
    }
}

void Wave::FoldIntoLoop(size_t frames)
{
    const size_t size = frames * channels;
    // The remainder lets a tail longer than the loop go round more than once: with 4 frames, frame
    // 9 is added to frame 1.
    for (size_t i = size; i < samples.size(); ++i)
        samples[i % size] += samples[i];
    samples.resize(size);
}

void Wave::TrimTail()
{
    // About 0.0025 of the peak, so the cut falls in the same place however loud the wave is.
    const double inaudible = Peak() * GainOf(-52);
    // Needs at least one sample.
    size_t last = samples.size() - 1;
    while (last > 0 && std::abs(samples[last]) < inaudible)
        --last;
    // Keeps the whole frame that holds the last audible sample: in stereo, sample 6 leaves 8
    // samples.
    samples.resize((last / channels + 1) * channels);

    // Ten milliseconds, but at most a quarter of the sound. The very last sample is multiplied by
    // zero.
    const size_t fade = std::min(samples.size() / 4, FramesIn(0.01) * channels);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

void Wave::Limit(float ceiling)
{
    const size_t frames = Frames();
    // One gain for each frame, so all channels duck together and the balance between them holds.
    std::vector<float> gains(frames, 1);
    for (size_t i = 0; i < samples.size(); ++i)
        if (const float size = std::abs(samples[i]); size > ceiling)
            gains[i / channels] = std::min(gains[i / channels], ceiling / size);

    // Going round twice carries the ramps across the seam.
    const float release = 1 / (0.12f * kSampleRate);
    // A full swing takes 6 milliseconds down and 120 up. For a gain of 0.5 the ducking begins
    // about 132 frames ahead of the peak.
    const float attack = 1 / (0.006f * kSampleRate);
    for (size_t i = 1; i < 2 * frames; ++i)
        gains[i % frames] = std::min(gains[i % frames], gains[(i - 1) % frames] + release);
    // The pass before limits how fast the gain recovers, and this one how fast it falls. Both only
    // lower gains, so no peak rises above the ceiling again.
    for (size_t i = 2 * frames - 1; i > 0; --i)
        gains[(i - 1) % frames] = std::min(gains[(i - 1) % frames], gains[i % frames] + attack);

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= gains[i / channels];
}

void WriteOgg(const Wave& wave, int quality, const std::filesystem::path& file)
{
    std::string bytes;
    for (const float sample : wave.samples) {
        const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
        // Sixteen bits a sample, low byte first.
        bytes += char(level & 0xFF);
        bytes += char((level >> 8) & 0xFF);
    }
    const std::string raw = file.string() + ".raw";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // encoder opens it.
    std::ofstream(raw, std::ios::binary) << bytes;

    // A fixed serial number makes the file the same in every build.
    RunProgram({"oggenc", "--quiet", "--raw", "--raw-chan", std::to_string(wave.channels), "--raw-rate",
                std::to_string(kSampleRate), "--quality", std::to_string(quality), "--serial", "1", "--output",
                file.string(), raw});
    std::filesystem::remove(raw);
}

void RunProgram(std::vector<std::string> arguments)
{
    // These point into `arguments`, which must not change before the program has started. The list
    // has to end with a null pointer.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0)
        throw std::runtime_error(arguments[0] + " cannot be started");
    int status = 0;
    // The status is also nonzero when a signal ended the program.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(arguments[0] + " failed");
}

}  // namespace Quillo::Bake
