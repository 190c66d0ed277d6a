/*
 * Reads a score line by line and writes it out as timed notes, channels and cues. Voices, drums,
 * chords, cues and sections are stored by name, and bars are gathered in the current section.
 * Nothing sounds until a `play` line walks through a section and appends its notes after what has
 * been played. Positions are counted in whole sixteenths, and `TimeOf` alone turns them into
 * seconds, with swing.
 */
#include "score.h"

#include "bars.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace Quillo::Bake {
namespace {

constexpr std::string_view kChartVoice = "chart";

struct Voice {
    int channel = kDrumChannel;
    int drumKey = 0;
    int velocity = 92;
    int shift = 0;      ///< Semitones.
    double gate = 0.9;  ///< The share of its length that a note sounds for.
};

/// What one voice plays in a section. The bars go round until the section ends; a fill replaces the last ones.
struct Phrase {
    std::vector<Bar> bars;
    std::vector<Bar> fill;

    // In a section of 8 bars with 4 bars of phrase and 1 of fill, bar 5 is `bars[1]` and bar 7 is
    // `fill[0]`. Expects `bar` below `sectionBars` and no more fill than that, which `AddBars`
    // checks. The rest is static because a reference to it is returned.
    const Bar& At(size_t bar, size_t sectionBars) const
    {
        static const Bar kRest;
        if (bar + fill.size() >= sectionBars)
            return fill[bar + fill.size() - sectionBars];
        return bars.empty() ? kRest : bars[bar % bars.size()];
    }
};

struct Section {
    size_t bars = 0;
    std::map<std::string, Phrase> own;
    std::map<std::string, Phrase> inherited;

    // Own bars replace inherited ones, and a voice that only has a fill here keeps the inherited
    // bars. The fill is replaced even by an empty one, so writing new bars for a voice also drops
    // its inherited fill.
    std::map<std::string, Phrase> Phrases() const
    {
        std::map<std::string, Phrase> phrases = inherited;
        for (const auto& [voice, phrase] : own) {
            if (!phrase.bars.empty())
                phrases[voice].bars = phrase.bars;
            phrases[voice].fill = phrase.fill;
        }
        return phrases;
    }
};

template <class T>
const T& Named(const std::map<std::string, T>& all, const std::string& name, const Line& line)
{
    const auto found = all.find(name);
    if (found == all.end())
        line.Reject("a name that has been introduced, not \"" + name + "\"");
    return found->second;
}

class ScoreReader {
public:
    void Read(const Line& line);
    Score Result() const { return m_score; }

private:
    Channel ReadChannel(const Line& line, int number, const std::string& program);
    void AddVoice(const Line& line);
    void AddDrum(const Line& line);
    void BeginSection(const Line& line);
    void AddBars(const Line& line, bool isFill);
    void Play(const Section& section);
    void Play(const Stroke& stroke, const Voice& voice, int barStep);
    double TimeOf(int step) const;

    Score m_score;
    double m_swing = 0.5;  ///< The share of a pair of swung notes that the first one takes.
    int m_swungSteps = 1;
    int m_nextChannel = 0;
    // Where the next played section starts, in sixteenths from the beginning of the piece.
    int m_playedSteps = 0;
    std::map<std::string, Voice> m_voices;
    std::multimap<std::string, Voice> m_doubles;  ///< By the voice that they follow.
    std::map<std::string, std::string> m_chords;
    std::map<std::string, std::map<std::string, std::string>> m_cues;
    std::map<std::string, Section> m_sections;
    // Points into `m_sections`, whose elements stay in place as others are added.
    Section* m_section = nullptr;
    // Keeps its default seed, so the same score gets the same velocities on every run.
    std::mt19937 m_touch;
};

void ScoreReader::Read(const Line& line)
{
    const std::string& keyword = line.Word(0);
    if (keyword == "tempo") {
        line.AllowOnly({"swing", "swung"});
        // 120 beats a minute give 0.5 seconds.
        m_score.beatDuration = 60 / line.Number(line.Word(1));
        m_swing = line.Option("swing", 0.5);
        m_swungSteps = line.Option("swung") == "eighths" ? 2 : 1;
    } else if (keyword == "loop") {
        m_score.loops = true;
    } else if (keyword == "kit") {
        line.AllowOnly({"volume", "reverb"});
        m_score.channels.push_back(ReadChannel(line, kDrumChannel, line.Word(1)));
    } else if (keyword == "voice") {
        AddVoice(line);
    } else if (keyword == "drum") {
        AddDrum(line);
    } else if (keyword == "chord") {
        m_chords[line.Word(1)] = line.Word(2);
    } else if (keyword == "cue") {
        m_cues[line.Word(1)] = line.Options();
    } else if (keyword == "section") {
        BeginSection(line);
    } else if (keyword == "play") {
        for (size_t i = 1; i < line.Words().size(); ++i)
            Play(Named(m_sections, line.Word(i), line));
    } else {
        // Any other keyword is taken as the name of a voice, which `AddBars` looks up and rejects
        // if unknown.
        AddBars(line, keyword == "fill");
    }
}

Channel ScoreReader::ReadChannel(const Line& line, int number, const std::string& program)
{
    const auto level = [](double value) { return std::clamp(int(value), 0, 127); };
    // `pan` is given relative to the centre: -20 becomes 44, and 64 is clamped from 128 to 127.
    return {number, level(line.Number(program)), level(line.Option("volume", 100)), level(64 + line.Option("pan", 0)),
            level(line.Option("reverb", 30))};
}

void ScoreReader::AddVoice(const Line& line)
{
    line.AllowOnly({"volume", "pan", "reverb", "gate", "shift", "doubles"});
    // Channel 9 belongs to the drums, so voices get 0 to 8 and then 10 to 15, which makes 15.
    if (m_nextChannel == kDrumChannel)
        ++m_nextChannel;
    if (m_nextChannel > 15)
        line.Reject("at most 15 voices");

    const Voice voice{
        .channel = m_nextChannel++, .shift = int(line.Option("shift", 0)), .gate = line.Option("gate", 0.9)};
    m_score.channels.push_back(ReadChannel(line, voice.channel, line.Word(2)));
    m_voices[line.Word(1)] = voice;
    if (const std::optional<std::string> leader = line.Option("doubles")) {
        // Called only to reject a leader that has not been introduced.
        Named(m_voices, *leader, line);
        m_doubles.emplace(*leader, voice);
    }
}

void ScoreReader::AddDrum(const Line& line)
{
    line.AllowOnly({"velocity"});
    // The channel keeps its default, so all drums share the drum channel and differ by key.
    m_voices[line.Word(1)] = {.drumKey = int(line.Number(line.Word(2))), .velocity = int(line.Option("velocity", 92))};
}

void ScoreReader::BeginSection(const Line& line)
{
    line.AllowOnly({"like", "without"});
    Section section{.bars = size_t(line.Number(line.Word(2)))};
    // Takes a merged copy, so bars added to the model later do not reach this section.
    if (const std::optional<std::string> model = line.Option("like"))
        section.inherited = Named(m_sections, *model, line).Phrases();
    if (const std::optional<std::string> silent = line.Option("without"))
        for (const std::string& voice : Split(*silent, ','))
            if (section.inherited.erase(voice) == 0)
                line.Reject("a voice of the model section, not \"" + voice + "\"");
    // Stored only once the model has been copied, so a section can be redefined from its own
    // earlier version.
    m_section = &(m_sections[line.Word(1)] = std::move(section));
}

void ScoreReader::AddBars(const Line& line, bool isFill)
{
    const size_t nameAt = isFill ? 1 : 0;
    const std::string& name = line.Word(nameAt);
    // The chart is not a voice, so it must be tested before the lookup. Its cues are written like
    // notes.
    const bool isDrum = name != kChartVoice && Named(m_voices, name, line).channel == kDrumChannel;
    if (!m_section)
        line.Reject("a section before the first bars");

    Phrase& phrase = m_section->own[name];
    std::vector<Bar>& bars = isFill ? phrase.fill : phrase.bars;
    (isDrum ? ReadGrid : ReadNotes)(line, nameAt + 1, bars);
    // Counts the bars from all lines of this voice so far, since each line appends to the same
    // list.
    if (bars.size() > m_section->bars)
        line.Reject("no more bars than the section has");
}

// Goes voice by voice, so `m_score.notes` is not in order of time. The cues are, because they come
// from a single phrase and sections follow one another.
void ScoreReader::Play(const Section& section)
{
    for (const auto& [name, phrase] : section.Phrases()) {
        for (size_t bar = 0; bar < section.bars; ++bar) {
            const int barStep = m_playedSteps + int(bar) * kStepsPerBar;
            for (const Stroke& stroke : phrase.At(bar, section.bars)) {
                if (name == kChartVoice) {
                    m_score.chart.push_back({TimeOf(barStep + stroke.step), Named(m_cues, stroke.name, *stroke.line)});
                    continue;
                }
                Play(stroke, m_voices.at(name), barStep);
                // Followers play the same stroke with their own channel, shift and gate. Voices
                // that double a follower are not looked up here.
                for (auto [follower, end] = m_doubles.equal_range(name); follower != end; ++follower)
                    Play(stroke, follower->second, barStep);
            }
        }
    }
    // Moved on only after the last voice, so that all of them start the section together.
    m_playedSteps += int(section.bars) * kStepsPerBar;
    m_score.length = TimeOf(m_playedSteps);
}

void ScoreReader::Play(const Stroke& stroke, const Voice& voice, int barStep)
{
    const double start = TimeOf(barStep + stroke.step);
    // Both ends come from the swung grid before the gate shortens the note. A beat from 0 to 0.5
    // seconds with a gate of 0.9 ends at 0.45.
    const double end = std::lerp(start, TimeOf(barStep + stroke.step + stroke.length), voice.gate);
    const auto chord = m_chords.find(stroke.name);

    // A name that is no chord stands for itself, so `C4+E4` can be written directly.
    for (const std::string& note : Split(chord == m_chords.end() ? stroke.name : chord->second, '+')) {
        const std::optional<int> key = voice.channel == kDrumChannel ? voice.drumKey : KeyOf(note);
        if (!key)
            stroke.line->Reject("a note or a chord, not \"" + note + "\"");

        // No player strikes twice alike.
        const int touch = int(m_touch() % 9) - 4;
        const double weight = stroke.accent > 0 ? 1.18 : stroke.accent < 0 ? 0.62 : 1;
        // A velocity of 92 becomes 108 when accented and 57 when soft, then moves by up to 4
        // either way. It stays at 1 or more because MIDI treats a note-on of velocity 0 as a
        // release.
        const int velocity = std::clamp(int(voice.velocity * weight) + touch, 1, 127);
        m_score.notes.push_back({voice.channel, *key + voice.shift, velocity, start, end});
    }
}

double ScoreReader::TimeOf(int step) const
{
    const int pair = 2 * m_swungSteps;
    const double half = double(step % pair) / m_swungSteps;
    const double share = half <= 1 ? half * m_swing : std::lerp(m_swing, 1.0, half - 1);
    return (step - step % pair + share * pair) * m_score.beatDuration / kStepsPerBeat;
}

}  // namespace

Score ReadScore(const std::filesystem::path& file)
{
    // Held in a variable until the end because the strokes in the reader point to these lines. The
    // finished score does not.
    const std::vector<Line> lines = ReadLines(file);
    ScoreReader reader;
    for (const Line& line : lines)
        reader.Read(line);

    Score score = reader.Result();
    // Cues alone are not enough: a score that plays no notes is refused too.
    if (score.notes.empty())
        throw std::runtime_error(file.string() + ": expected a play line with something to play");
    return score;
}

}  // namespace Quillo::Bake
