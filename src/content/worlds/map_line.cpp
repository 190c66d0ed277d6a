/*
 * Turns one line of a world's map into words and reads them on demand as text, numbers or names
 * from a list. MapLine::Parse splits the text, takes the first word as the name and moves `at` and
 * `yaw` out of the arguments, so callers index only what is left. An argument is checked when it
 * is asked for, and a failure ends in Reject, whose exception carries the line's source.
 */
#include "content/worlds/map_line.h"

#include "engine/base/check.h"

#include <fmt/format.h>

#include <charconv>

namespace Quillo::Content {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::vector<std::string> SplitWords(std::string_view text, const MapLine& line)
{
    std::vector<std::string> words;
    size_t start = text.find_first_not_of(kBlanks);
    // A # opens a comment only where a word would begin: `a#b` is one word, and a # inside quotes
    // is text.
    while (start != text.npos && text[start] != '#') {
        const bool isQuoted = text[start] == '"';
        // The increment moves start past the opening quote, so the word is stored without its
        // quotes.
        const size_t end = isQuoted ? text.find('"', ++start) : text.find_first_of(kBlanks, start);
        if (isQuoted && end == text.npos)
            line.Reject("a closing quote");
        words.emplace_back(text.substr(start, end - start));
        // npos + 1 would wrap round to 0 and read the text again from its beginning.
        start = end == text.npos ? end : text.find_first_not_of(kBlanks, end + 1);
    }
    return words;
}

template <class T>
T ReadNumber(const MapLine& line, size_t index, std::string_view expected)
{
    if (index >= line.arguments.size())
        line.Reject(
            fmt::format("{} after \"{}\"", expected, line.arguments.empty() ? line.name : line.arguments.back()));
    const std::string& word = line.arguments[index];
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the word: `12m` stops early, `1.5` fails as a whole number and `-3` as
    // an amount. from_chars also accepts `inf` and `nan`, which the last test turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(double(value)))
        line.Reject(fmt::format("{} in place of \"{}\"", expected, word));
    return value;
}

/// Takes `keyword` and the numbers after it out of the arguments. Zero when it is not there.
template <size_t Count>
std::array<float, Count> TakeNumbers(MapLine& line, std::string_view keyword)
{
    std::array<float, Count> numbers{};
    const auto found = std::ranges::find(line.arguments, keyword);
    if (found == line.arguments.end())
        return numbers;
    for (size_t i = 0; i < Count; ++i)
        numbers[i] = line.Number(size_t(found - line.arguments.begin()) + 1 + i);
    // Number has thrown by now if fewer than Count numbers follow, so this range lies within the
    // arguments.
    line.arguments.erase(found, found + 1 + Count);
    return numbers;
}

}  // namespace

MapLine MapLine::Parse(std::string_view text, std::string source)
{
    MapLine line{.source = std::move(source)};
    line.arguments = SplitWords(text, line);
    if (line.arguments.empty())
        return line;
    line.name = line.arguments.front();
    line.arguments.erase(line.arguments.begin());

    // `helicopter 0 back at 1.5 -2 yaw 90` keeps the arguments `0` and `back`, with position {1.5,
    // 0, -2} and yaw 90.
    const auto [x, z] = TakeNumbers<2>(line, "at");
    line.position = {x, 0, z};
    line.yaw = TakeNumbers<1>(line, "yaw")[0];
    return line;
}

const std::string& MapLine::Text(size_t index) const
{
    if (index >= arguments.size())
        Reject(fmt::format("more after \"{}\"", arguments.empty() ? name : arguments.back()));
    return arguments[index];
}

float MapLine::Number(size_t index) const { return ReadNumber<float>(*this, index, "a number"); }

int MapLine::Integer(size_t index) const { return ReadNumber<int>(*this, index, "a whole number"); }

uint64_t MapLine::Amount(size_t index) const { return ReadNumber<uint64_t>(*this, index, "an amount"); }

size_t MapLine::OneOf(size_t index, std::span<const std::string_view> names) const
{
    const auto found = index < arguments.size() ? std::ranges::find(names, arguments[index]) : names.end();
    if (found == names.end())
        Reject(fmt::format("one of {}", fmt::join(names, ", ")));
    return size_t(found - names.begin());
}

bool MapLine::Has(std::string_view word) const { return std::ranges::find(arguments, word) != arguments.end(); }

void MapLine::Reject(std::string_view expected) const
{
    throw FatalError(fmt::format("{}: expected {}", source, expected));
}

}  // namespace Quillo::Content
