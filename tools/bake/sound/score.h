#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Quillo::Bake {

inline constexpr int kStepsPerBeat = 4;
inline constexpr int kStepsPerBar = 16;
inline constexpr int kDrumChannel = 9;

/// A General MIDI instrument and its place in the mix. Levels are 0..127.
struct Channel {
    int number = 0;
    int program = 0;
    int volume = 100;
    int pan = 64;
    int reverb = 30;
};

/// Times are seconds.
struct Note {
    int channel;
    int key;
    int velocity;
    double start;
    double end;
};

/// A moment that the game needs to know of, with the members that its record gets.
struct Cue {
    double time;
    std::map<std::string, std::string> members;
};

/// A piece of music with its sections and repeats written out; docs/sound.md describes the text.
struct Score {
    double beatDuration = 0.5;  ///< Seconds.
    double length = 0;          ///< Seconds, to the last bar line.
    bool loops = false;
    std::vector<Channel> channels;
    std::vector<Note> notes;
    std::vector<Cue> chart;  ///< In order of time.
};

Score ReadScore(const std::filesystem::path& file);

}  // namespace Quillo::Bake
