#pragma once

#include "engine/base/data.h"
#include "engine/base/enum_names.h"

#include <array>
#include <string_view>
#include <vector>

namespace Quillo {

/// How a note looks; every kind is played as a tap.
enum class NoteType { TAP, SlIDE_UP, SlIDE_DOWN, SlIDE_LEFT, SlIDE_RIGHT, HOLD_START, HOLD_END, MASH_START, MASH_END };
inline constexpr std::array<std::string_view, 9> kNoteTypeNames{
    "TAP", "SlIDE_UP", "SlIDE_DOWN", "SlIDE_LEFT", "SlIDE_RIGHT", "HOLD_START", "HOLD_END", "MASH_START", "MASH_END"};
constexpr const auto& NamesOf(NoteType) { return kNoteTypeNames; }

/// The pair of wheels that a hit bounces.
enum class BouncingWheel { Front, Rear, Left, Right };
inline constexpr std::array<std::string_view, 4> kBouncingWheelNames{"Front", "Rear", "Left", "Right"};
constexpr const auto& NamesOf(BouncingWheel) { return kBouncingWheelNames; }

/// How well a tap met its note.
enum class TimingJudgement { NONE, PERFECT, GOOD, BAD, MISS };
inline constexpr std::array<std::string_view, 5> kTimingJudgementNames{"NONE", "PERFECT", "GOOD", "BAD", "MISS"};
constexpr const auto& NamesOf(TimingJudgement) { return kTimingJudgementNames; }
constexpr bool IsHit(TimingJudgement judgement)
{
    return judgement == TimingJudgement::PERFECT || judgement == TimingJudgement::GOOD;
}

struct LowriderNoteData {
    NoteType noteType = NoteType::TAP;
    float timing = 0;  ///< Seconds of song time at which it is on the hit line.
    BouncingWheel wheelToBounce = BouncingWheel::Front;
};

/// A song's lead-in, speed, beats and notes.
struct LowriderSongData {
    float songDelay = 2;        ///< Seconds from the start of the game to the start of the song.
    float songEndDelay = 0.6f;  ///< Seconds from the last note to the end.
    float scrollSpeed = 3;      ///< Timeline units a second.
    float firstBeat = 1;        ///< Seconds of song time.
    float beatDuration = 0.62f;
    std::vector<LowriderNoteData> notes;  ///< Rising in timing.

    /// The chart that the baker takes from a score: its beat and its notes; the rest keeps these defaults.
    static LowriderSongData FromChart(const Data& chart);
};

}  // namespace Quillo
