/*
 * Reads the text of a sound effect into a `Recipe`. Lines that begin with `peak`, `room` or `loop`
 * set a value for the whole effect, and each other line becomes a layer that opens with its
 * timbre. Pitches, filters and wobbles have small readers of their own, which reject bad text
 * through the line it came from.
 */
#include "recipe.h"

#include "source.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Quillo::Bake {
namespace {

Timbre ReadTimbre(const Line& line)
{
    // In the order of `Timbre`, because the index is cast to it: "noise" is at 4, as is
    // `Timbre::Noise`.
    constexpr std::array kNames{"sine", "triangle", "saw", "square", "noise", "wood", "chime", "metal"};
    const auto found = std::ranges::find(kNames, line.Word(0));
    if (found == kNames.end())
        line.Reject("peak, room, loop or the name of a timbre");
    return Timbre(found - kNames.begin());
}

double ReadFrequency(const Line& line, const std::string& text)
{
    const std::optional<int> key = KeyOf(text);
    // Key 69 is 440 Hz and twelve keys double it, so key 81 is 880 Hz. Text that is no note is
    // read as hertz.
    const double hertz = key ? 440 * std::exp2((*key - 69) / 12.0) : line.Number(text);
    // `Glide::At` divides by one end and raises the ratio to a power, so both ends must be above
    // zero.
    if (hertz <= 0)
        line.Reject("a frequency above 0");
    return hertz;
}

// Without a `>` the front and the back are the same part, which makes a steady pitch. `880>440`
// falls an octave and passes 622 Hz halfway.
Glide ReadGlide(const Line& line, const std::string& text)
{
    const std::vector<std::string> ends = Split(text, '>');
    return {ReadFrequency(line, ends.front()), ReadFrequency(line, ends.back())};
}

std::optional<Glide> ReadFilter(const Line& line, const std::string& name)
{
    const std::optional<std::string> text = line.Option(name);
    return text ? std::optional(ReadGlide(line, *text)) : std::nullopt;
}

Wobble ReadWobble(const Line& line, const std::string& name)
{
    // A missing option reads as no rate and no depth.
    const std::vector<std::string> parts = Split(line.Option(name).value_or("0,0"), ',');
    if (parts.size() != 2)
        line.Reject(name + "=rate,depth");
    return {line.Number(parts[0]), line.Number(parts[1])};
}

Layer ReadLayer(const Line& line)
{
    line.AllowOnly({"at", "for", "attack", "hold", "gain", "drive", "low", "high", "band", "q", "vibrato", "tremolo",
                    "times", "gap", "step", "fade", "scatter"});
    Layer layer{.timbre = ReadTimbre(line)};
    for (size_t i = 1; i < line.Words().size(); ++i)
        layer.pitches.push_back(ReadGlide(line, line.Word(i)));
    // Works both ways: noise with a pitch is rejected, and so is any other timbre without one.
    if (layer.pitches.empty() != (layer.timbre == Timbre::Noise))
        line.Reject("a pitch on every timbre but noise");

    // The defaults in `Layer` are passed as the fallbacks, so they are kept in one place.
    layer.start = line.Option("at", layer.start);
    layer.length = line.Option("for", layer.length);
    layer.attack = line.Option("attack", layer.attack);
    layer.hold = line.Option("hold", layer.hold);
    // With the default attack of 0.002, a length of 0.002 is refused, as nothing would be left for
    // the decay.
    if (layer.start < 0 || layer.attack <= 0 || layer.attack + layer.hold >= layer.length)
        line.Reject("a start from 0 on, and an attack and a hold that leave time to decay");

    layer.gain = line.Option("gain", layer.gain);
    layer.drive = line.Option("drive", layer.drive);
    layer.lowPass = ReadFilter(line, "low");
    layer.highPass = ReadFilter(line, "high");
    layer.bandPass = ReadFilter(line, "band");
    layer.resonance = line.Option("q", layer.resonance);
    layer.vibrato = ReadWobble(line, "vibrato");
    layer.tremolo = ReadWobble(line, "tremolo");
    // Three pitches give three strikes unless `times` says otherwise. Noise has no pitches, hence
    // the minimum of one.
    layer.strikes = int(line.Option("times", std::max(1.0, double(layer.pitches.size()))));
    layer.gap = line.Option("gap", layer.gap);
    layer.step = line.Option("step", layer.step);
    layer.fade = line.Option("fade", layer.fade);
    layer.scatter = line.Option("scatter", layer.scatter);
    return layer;
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& file)
{
    Recipe recipe;
    // These lines may come in any order, and a repeated setting overrides the one before.
    for (const Line& line : ReadLines(file)) {
        if (line.Word(0) == "peak")
            recipe.peak = line.Number(line.Word(1));
        else if (line.Word(0) == "room")
            recipe.room = line.Number(line.Word(1));
        else if (line.Word(0) == "loop")
            recipe.loop = line.Number(line.Word(1));
        else
            recipe.layers.push_back(ReadLayer(line));
    }
    if (recipe.layers.empty())
        throw std::runtime_error(file.string() + ": expected a layer");
    return recipe;
}

}  // namespace Quillo::Bake
