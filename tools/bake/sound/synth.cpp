/*
 * Renders a recipe into samples by adding every strike of every layer to one shared wave. Each
 * strike runs an oscillator through drive, filters, envelope and tremolo, frame by frame. The
 * finished mix then gets its room, loses its rumble, is folded into a loop or trimmed, and is
 * scaled to the wanted peak last, because the steps before change the level. One random generator
 * passes through all layers in order, so an extra draw anywhere changes every random value after
 * it.
 */
#include "synth.h"

#include <algorithm>
#include <numbers>
#include <random>
#include <span>

namespace Quillo::Bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 18522 Hz, somewhat below half the sample rate, where aliasing begins.
constexpr double kHighestFrequency = 0.42 * kSampleRate;

/// -1..1. The standard fixes the generator's sequence but not its distributions'.
double Stray(std::mt19937& random) { return double(random()) / std::mt19937::max() * 2 - 1; }

/// One mode of a struck body.
struct Partial {
    // A multiple of the fundamental's frequency.
    double ratio;
    double gain;
    double damping;  ///< How much sooner than the fundamental it dies.
};

constexpr Partial kWood[] = {{1, 1, 0}, {3.93, 0.35, 9}, {9.4, 0.12, 22}};
constexpr Partial kChime[] = {{1, 1, 0}, {2, 0.35, 2}, {3.01, 0.16, 4}, {5.43, 0.1, 9}};
constexpr Partial kMetal[] = {{1, 0.7, 0},     {1.47, 0.55, 1}, {2.09, 0.5, 1.5},
                              {2.76, 0.45, 2}, {3.91, 0.3, 4},  {5.4, 0.2, 6}};

// `cycles` counts turns of the fundamental, so the partials follow its glides. `progress` runs
// from 0 to 1 over the strike: a damping of 22 leaves exp(-2.2), about 0.11, after a tenth of it.
double Ring(std::span<const Partial> partials, double cycles, double frequency, double progress)
{
    // Partials too high for the sample rate are left out, as they would fold back as false tones.
    // For a chime at 4000 Hz the ratio 5.43 gives 21720 Hz and is dropped, while 3.01 gives 12040
    // Hz and sounds.
    double sum = 0;
    for (const Partial& partial : partials)
        if (partial.ratio * frequency < kHighestFrequency)
            sum += partial.gain * std::exp(-partial.damping * progress) * std::sin(kTurn * cycles * partial.ratio);
    return sum;
}

/// The jump is rounded over one sample each way, which keeps it from aliasing.
double Saw(double cycles, double frequency)
{
    const double phase = cycles - std::floor(cycles);
    // The part of a turn that one sample covers. At phase 0 the value is -1 + 1 = 0, the middle of
    // the jump, and the curves on both sides meet there.
    const double width = frequency / kSampleRate;
    const double after = std::max(0.0, 1 - phase / width);
    const double before = std::max(0.0, 1 - (1 - phase) / width);
    return 2 * phase - 1 + after * after - before * before;
}

double Oscillate(Timbre timbre, double cycles, double frequency, double progress, std::mt19937& random)
{
    switch (timbre) {
    case Timbre::Sine: return std::sin(kTurn * cycles);
    // The arcsine of a sine is a triangle that reaches a quarter turn, so this factor brings it to
    // 1.
    case Timbre::Triangle: return std::asin(std::sin(kTurn * cycles)) * 4 / kTurn;
    case Timbre::Saw: return Saw(cycles, frequency);
    // The ramps of two saws half a turn apart cancel out, which leaves -1 in the first half and 1
    // in the second. The rounded jumps come along.
    case Timbre::Square: return Saw(cycles, frequency) - Saw(cycles + 0.5, frequency);
    // Noise has no pitch of its own. The strike's tuning reaches it through the filters alone.
    case Timbre::Noise: return Stray(random);
    case Timbre::Wood: return Ring(kWood, cycles, frequency, progress);
    case Timbre::Chime: return Ring(kChime, cycles, frequency, progress);
    case Timbre::Metal: return Ring(kMetal, cycles, frequency, progress);
    }
    return 0;
}

/// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Bands Pass(double input, double cutOff, double resonance)
    {
        // The tangent grows without bound towards half the sample rate, so the cut-off is held
        // below that.
        const double g = std::tan(kTurn / 2 * std::min(cutOff, kHighestFrequency) / kSampleRate);
        const double damping = 1 / resonance;
        // The low and band outputs feed back into this value within the same frame. Solving for it
        // directly avoids a delay of one frame in the loop.
        const double high = (input - (damping + g) * m_band - m_low) / (1 + g * (g + damping));
        const double band = g * high + m_band;
        const double low = g * band + m_low;
        // The state carries over to the next call, so one filter serves one signal, with its
        // frames passed in order.
        m_band = band + g * high;
        m_low = low + g * band;
        return {low, band, high};
    }

private:
    double m_band = 0;
    double m_low = 0;
};

// Rises to 1 during the attack, stays there for the hold and decays over the rest of the length.
// With an attack of zero the first branch is not taken, so nothing is divided by it.
double Envelope(const Layer& layer, double time)
{
    if (time < layer.attack)
        return std::pow(time / layer.attack, 1.5);
    const double sustained = layer.attack + layer.hold;
    const double decayed = std::max(0.0, time - sustained) / (layer.length - sustained);
    // The second factor brings the decay to zero at the very end, where the exponential alone
    // would stop at 0.05 and click. Halfway through it gives 0.22 * 0.5 = 0.11.
    return std::exp(-3 * decayed) * (1 - decayed);
}

struct Strike {
    double start;
    Glide pitch;
    double transpose;  ///< A ratio; it moves the filters too, so that noise can be tuned.
    double gain;
};

void AddStrike(const Layer& layer, const Strike& strike, std::mt19937& random, Wave& wave)
{
    const size_t first = FramesIn(strike.start);
    const size_t frames = FramesIn(layer.length);
    // The wave only grows here, so a strike that starts before the last one has ended is mixed
    // into it.
    wave.samples.resize(std::max(wave.samples.size(), first + frames));

    // Fresh filters for each strike, so that no ringing leaks over from the one before.
    Filter low, high, band;
    double cycles = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double time = double(i) / kSampleRate;
        const double progress = time / layer.length;
        const double bend = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
        // Vibrato is counted in semitones: a bend of 1 multiplies the frequency by about 1.059.
        const double tuning = strike.transpose * std::exp2(bend / 12);
        const double frequency = strike.pitch.At(progress) * tuning;

        double value = Oscillate(layer.timbre, cycles, frequency, progress, random);
        // The phase is summed step by step. Multiplying the current frequency by the time would
        // make the wave jump whenever the pitch glides.
        cycles += frequency / kSampleRate;
        if (layer.drive > 0)
            value = std::tanh(value * (1 + layer.drive));
        if (layer.lowPass)
            value = low.Pass(value, layer.lowPass->At(progress) * tuning, layer.resonance).low;
        if (layer.highPass)
            value = high.Pass(value, layer.highPass->At(progress) * tuning, layer.resonance).high;
        if (layer.bandPass)
            value = band.Pass(value, layer.bandPass->At(progress) * tuning, layer.resonance).band;

        // Swings between 1 and 1 - depth, beginning at 1.
        const double flutter = 1 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(kTurn * layer.tremolo.rate * time));
        wave.samples[first + i] += float(value * Envelope(layer, time) * flutter * strike.gain);
    }
}

void AddLayer(const Layer& layer, std::mt19937& random, Wave& wave)
{
    for (int i = 0; i < layer.strikes; ++i) {
        // The members are set in the order written, so the draws for start, transpose and gain
        // come in a fixed order, even when the scatter is zero. With a gap of 0.1 and a scatter of
        // 1, strike 2 lands 0.15 to 0.25 seconds after the layer's start.
        const Strike strike{
            .start = layer.start + layer.gap * std::max(0.0, i + 0.5 * layer.scatter * Stray(random)),
            .pitch = layer.pitches.empty() ? Glide{1, 1} : layer.pitches[i % layer.pitches.size()],
            .transpose = std::exp2((layer.step * i + 5 * layer.scatter * Stray(random)) / 12),
            .gain = layer.gain * std::pow(layer.fade, i) * (1 + 0.4 * layer.scatter * Stray(random)),
        };
        AddStrike(layer, strike, random, wave);
    }
}

/// Parallel damped echoes, smeared by all-pass stages. The delays, in frames, share no factor.
void AddRoom(double amount, Wave& wave)
{
    // Space for the echoes to ring out after the last strike.
    wave.samples.resize(wave.samples.size() + FramesIn(0.9));
    const size_t size = wave.samples.size();

    std::vector<float> wet(size);
    for (const size_t delay : {1009, 1201, 1367, 1543, 1723, 1879}) {
        std::vector<float> echo(size);
        float damped = 0;
        for (size_t i = delay; i < size; ++i) {
            // Each round trip passes a low-pass and then the factor 0.7, so the echoes get duller
            // and die away. Ten trips of 1009 frames, about 0.23 seconds, leave less than 0.03.
            damped += 0.6f * (echo[i - delay] - damped);
            echo[i] = wave.samples[i - delay] + 0.7f * damped;
            wet[i] += echo[i] / 4;
        }
    }
    for (const size_t delay : {521, 337, 113}) {
        // The stage needs its unchanged input while it overwrites `wet`. The frames before `delay`
        // are silent, since the shortest echo starts at 1009, so they can stay as they are.
        const std::vector<float> input = wet;
        for (size_t i = delay; i < size; ++i)
            wet[i] = input[i - delay] + 0.5f * (wet[i - delay] - input[i]);
    }
    for (size_t i = 0; i < size; ++i)
        wave.samples[i] += float(amount) * wet[i];
}

}  // namespace

Wave Synthesise(const Recipe& recipe)
{
    Wave wave;
    // The default seed is fixed by the standard, which makes every run draw the same numbers.
    std::mt19937 random;
    for (const Layer& layer : recipe.layers)
        AddLayer(layer, random, wave);
    // The room comes before the fold, so in a loop its echoes run on into the beginning.
    if (recipe.room > 0)
        AddRoom(recipe.room, wave);
    wave.RemoveRumble();

    if (recipe.loop > 0)
        wave.FoldIntoLoop(FramesIn(recipe.loop));
    else
        wave.TrimTail();
    wave.Amplify(GainOf(recipe.peak) / wave.Peak());
    return wave;
}

}  // namespace Quillo::Bake
