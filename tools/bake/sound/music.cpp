/*
 * Renders a score to a wave by writing it as a MIDI file, running FluidSynth on that file and
 * reading back the raw samples, then evens out the loudness. Notes become messages sorted by tick,
 * which are written with the time since the message before. The chart of cues is written
 * separately as JSON and needs no rendering.
 */
#include "music.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace Quillo::Bake {
namespace {

constexpr double kLoudness = -17;  ///< Root mean square, in decibels below full scale.
constexpr double kCeiling = -3;    ///< Decibels. Leaves room for what encoding adds to the peaks.
constexpr double kRingTime = 3;    ///< Seconds rendered after the last bar.

/// At MIDI's default tempo a beat is half a second, so a tick is a millisecond.
constexpr int kTicksPerBeat = 500;

// The low four bits are zero, so that a channel number can be joined on with `|`.
enum Status { kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0 };
enum Controller { kVolume = 7, kPan = 10, kReverb = 91 };

/// By tick. Those of one tick stay in the order in which they were added.
using Messages = std::multimap<long, std::vector<int>>;

// The seconds already include the score's tempo, so the file carries no tempo message: 1.5 seconds
// are 3 default beats, or tick 1500.
long TickOf(double seconds) { return std::lround(seconds * 2 * kTicksPerBeat); }

// Relies on a multimap inserting equal keys after those already there. The channel setup goes in
// first, so at tick 0 the instruments and levels are set before any note sounds.
Messages MessagesOf(const Score& score)
{
    Messages messages;
    for (const Channel& channel : score.channels) {
        messages.insert({0, {kProgram | channel.number, channel.program}});
        messages.insert({0, {kControl | channel.number, kVolume, channel.volume}});
        messages.insert({0, {kControl | channel.number, kPan, channel.pan}});
        messages.insert({0, {kControl | channel.number, kReverb, channel.reverb}});
    }
    // Releases go first, so that a note which ends as the next begins does not cut it off.
    for (const Note& note : score.notes)
        messages.insert({TickOf(note.end), {kNoteOff | note.channel, note.key, 0}});
    for (const Note& note : score.notes)
        messages.insert({TickOf(note.start), {kNoteOn | note.channel, note.key, note.velocity}});
    const std::vector endOfTrack{0xFF, 0x2F, 0};
    messages.insert({TickOf(score.length + kRingTime), endOfTrack});
    return messages;
}

// Takes the highest byte first, whatever the machine's own byte order: 500 in two bytes is 0x01
// 0xF4.
std::string BigEndian(size_t value, int bytes)
{
    std::string text;
    while (bytes-- > 0)
        text += char(value >> (8 * bytes));
    return text;
}

// MIDI's form for times: seven bits to a byte, with the top bit set on all but the last. 500
// becomes 0x83 0x74, since 3 * 128 + 116 = 500. The value must not be negative, which the sorted
// messages ensure.
std::string VariableLength(long value)
{
    std::string text(1, char(value & 0x7F));
    while ((value >>= 7) > 0)
        text.insert(text.begin(), char(0x80 | (value & 0x7F)));
    return text;
}

std::string MidiFileOf(const Score& score)
{
    std::string track;
    long tick = 0;
    for (const auto& [time, bytes] : MessagesOf(score)) {
        track += VariableLength(time - tick);
        tick = time;
        for (const int byte : bytes)
            track += char(byte);
    }
    // Format 0, one track, and the ticks to a beat.
    const std::string header = BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kTicksPerBeat, 2);
    return "MThd" + BigEndian(header.size(), 4) + header + "MTrk" + BigEndian(track.size(), 4) + track;
}

Wave Render(const Score& score, const std::filesystem::path& soundFont, const std::filesystem::path& scratch)
{
    const std::string midi = scratch.string() + ".mid";
    const std::string raw = scratch.string() + ".float";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // FluidSynth opens it.
    std::ofstream(midi, std::ios::binary) << MidiFileOf(score);
    RunProgram({"fluidsynth",
                "-niq",
                "--chorus=no",
                "-o",
                "synth.dynamic-sample-loading=1",
                "-o",
                "synth.lock-memory=0",
                "-o",
                "synth.reverb.room-size=0.55",
                "-o",
                "synth.reverb.damp=0.35",
                "-o",
                "synth.reverb.level=0.7",
                "-r",
                std::to_string(kSampleRate),
                "-T",
                "raw",
                "-O",
                "float",
                "-F",
                raw,
                soundFont.string(),
                midi});

    // Raw output has no header, so the file's size alone gives the number of samples, counting
    // both channels.
    Wave wave{.channels = 2, .samples = std::vector<float>(std::filesystem::file_size(raw) / sizeof(float))};
    std::ifstream(raw, std::ios::binary)
        .read(reinterpret_cast<char*>(wave.samples.data()), std::streamsize(wave.samples.size() * sizeof(float)));
    std::filesystem::remove(midi);
    std::filesystem::remove(raw);

    // FluidSynth reports success even when it could not load the instruments.
    if (wave.Peak() < GainOf(-80))
        throw std::runtime_error("fluidsynth rendered silence with " + soundFont.string());
    return wave;
}

}  // namespace

Wave Perform(const Score& score, const std::filesystem::path& soundFont, const std::filesystem::path& scratch)
{
    Wave wave = Render(score, soundFont, scratch);
    wave.RemoveRumble();
    // The length passed for a loop leaves out the ring time, so that the repeat falls on the last
    // bar line.
    if (score.loops)
        wave.FoldIntoLoop(FramesIn(score.length));
    else
        wave.TrimTail();
    // Measured after the steps above, as they change the level. A root mean square of 0.07 is
    // about doubled, -17 decibels being 0.141. Amplifying can push peaks past the ceiling, so the
    // limiter comes last.
    wave.Amplify(GainOf(kLoudness) / wave.RootMeanSquare());
    wave.Limit(float(GainOf(kCeiling)));
    return wave;
}

void WriteChart(const Score& score, const std::filesystem::path& file)
{
    std::vector<std::string> notes;
    for (const Cue& cue : score.chart) {
        std::string members = fmt::format(R"("timing": {:.4f})", cue.time);
        for (const auto& [name, value] : cue.members)
            members += fmt::format(R"(, "{}": "{}")", name, value);
        notes.push_back("    {" + members + "}");
    }
    // Doubled braces are literal ones to fmt, and the join leaves no comma after the last note.
    std::ofstream(file) << fmt::format("{{\n  \"beatDuration\": {},\n  \"length\": {},\n  \"notes\": [\n{}\n  ]\n}}\n",
                                       score.beatDuration, score.length, fmt::join(notes, ",\n"));
}

}  // namespace Quillo::Bake
