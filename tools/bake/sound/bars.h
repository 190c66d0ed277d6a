#pragma once

#include "source.h"

#include <string>
#include <vector>

namespace Quillo::Bake {

/// Something struck in a bar. Times are sixteenths.
struct Stroke {
    std::string name;  ///< A note, notes joined by `+`, a chord or a cue; empty for a drum.
    int step;
    int length;
    int accent;  ///< -1 soft, 0 plain, 1 accented.
    const Line* line;
};

using Bar = std::vector<Stroke>;

/// Appends the bars of `C4:2 E4 r:4 G4!:8 | %`, starting at the given word. A length holds until the next is given,
/// `r` rests, `!` accents, `?` softens, `-` holds the previous note on and `%` repeats the previous bar.
void ReadNotes(const Line& line, size_t firstWord, std::vector<Bar>& bars);

/// Appends the bars of `X..o..x.X...x... %`: a letter for each sixteenth, `X` accented, `x` plain and `o` soft.
void ReadGrid(const Line& line, size_t firstWord, std::vector<Bar>& bars);

}  // namespace Quillo::Bake
