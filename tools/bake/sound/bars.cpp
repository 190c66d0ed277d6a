/*
 * Turns the words of a score line into bars of strokes, appending to a list that the caller owns.
 * Pitched lines are cut at `|` and read word by word, while drum lines have one word for each bar.
 * Each stroke keeps a pointer to its line for later error messages, so the lines must outlive the
 * bars.
 */
#include "bars.h"

#include "score.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace Quillo::Bake {
namespace {

void RepeatBar(const Line& line, std::vector<Bar>& bars)
{
    if (bars.empty())
        line.Reject("a bar before %");
    bars.push_back(bars.back());
}

Stroke& LastStroke(const Line& line, std::vector<Bar>& bars)
{
    // The bar being read has already been appended and may be empty, so the search runs backwards
    // past empty bars. That lets `-` at the start of a bar lengthen a note from an earlier one.
    const auto bar = std::find_if(bars.rbegin(), bars.rend(), [](const Bar& each) { return !each.empty(); });
    if (bar == bars.rend())
        line.Reject("a note before -");
    return bar->back();
}

void ReadBar(const Line& line, std::span<const std::string> words, int& length, std::vector<Bar>& bars)
{
    bars.emplace_back();
    int step = 0;
    for (const std::string& word : words) {
        const std::vector<std::string> parts = Split(word, ':');
        if (parts.size() > 1)
            length = int(line.Number(parts[1]));

        std::string name = parts[0];
        // `!` gives 1 - 0 = 1, `?` gives 0 - 1 = -1, and neither gives 0.
        const int accent = name.ends_with('!') - name.ends_with('?');
        if (accent != 0)
            name.pop_back();

        if (name == "-")
            LastStroke(line, bars).length += length;
        else if (name != "r")
            bars.back().push_back({name, step, length, accent, &line});
        step += length;
    }
    // `C4:2 E4 r:4 G4!:8` passes, as 2 + 2 + 4 + 8 is 16.
    if (step != kStepsPerBar)
        line.Reject(fmt::format("{} sixteenths, not {}, in \"{}\"", kStepsPerBar, step, fmt::join(words, " ")));
}

}  // namespace

void ReadNotes(const Line& line, size_t firstWord, std::vector<Bar>& bars)
{
    const std::vector<std::string>& words = line.Words();
    // Shared by the bars of this line, and back to one beat on the next line.
    int length = kStepsPerBeat;
    for (auto first = words.begin() + std::ptrdiff_t(firstWord); first != words.end();) {
        const auto barLine = std::find(first, words.end(), "|");
        if (*first == "%" && barLine == first + 1)
            RepeatBar(line, bars);
        else
            ReadBar(line, {first, barLine}, length, bars);
        // After a closing `|` this reaches the end, so no empty bar is read.
        first = barLine == words.end() ? barLine : barLine + 1;
    }
}

void ReadGrid(const Line& line, size_t firstWord, std::vector<Bar>& bars)
{
    for (const std::string& grid : std::span(line.Words()).subspan(firstWord)) {
        if (grid == "%") {
            RepeatBar(line, bars);
            continue;
        }
        if (grid.size() != kStepsPerBar || grid.find_first_not_of("Xxo.") != std::string::npos)
            line.Reject(fmt::format("{} of X, x, o and ., not \"{}\"", kStepsPerBar, grid));

        Bar& bar = bars.emplace_back();
        for (int step = 0; step < kStepsPerBar; ++step)
            if (grid[step] != '.')
                bar.push_back({"", step, 1, (grid[step] == 'X') - (grid[step] == 'o'), &line});
    }
}

}  // namespace Quillo::Bake
