/*
 * Turns the text of recipes and scores into words, options and numbers. ReadLines builds a Line
 * from each line of the file, naming the file and line number as its place, and keeps those that
 * hold something. Callers then take values by index or by name, and a value that cannot be read
 * ends in Reject, which throws with that place. Split and KeyOf stand apart: they work on bare
 * text and leave the reporting to their caller.
 */
#include "source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quillo::Bake {

Line::Line(std::string place, const std::string& text) : m_place(std::move(place))
{
    std::istringstream stream(text);
    // Only a word that begins with `#` ends the line, so a note such as "F#2" is still read as a
    // word.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        // The first `=` divides, so "a=b=c" gives the name "a" and the value "b=c". When a name
        // comes twice, the last value stays.
        if (const size_t equals = word.find('='); equals != std::string::npos)
            m_options[word.substr(0, equals)] = word.substr(equals + 1);
        else
            m_words.push_back(word);
    }
}

const std::string& Line::Word(size_t index) const
{
    if (index >= m_words.size())
        Reject("another word");
    return m_words[index];
}

std::optional<std::string> Line::Option(const std::string& name) const
{
    const auto found = m_options.find(name);
    return found == m_options.end() ? std::nullopt : std::optional(found->second);
}

double Line::Option(const std::string& name, double fallback) const
{
    const std::optional<std::string> text = Option(name);
    return text ? Number(*text) : fallback;
}

double Line::Number(std::string_view text) const
{
    double value = 0;
    // Unlike the stream functions, this does not depend on the locale. The check on `end` refuses
    // text with something left over, such as "3s".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        Reject(fmt::format("a number, not \"{}\"", text));
    return value;
}

void Line::AllowOnly(std::initializer_list<std::string_view> names) const
{
    for (const auto& [name, value] : m_options)
        if (std::ranges::find(names, name) == names.end())
            Reject(fmt::format("one of {}, not \"{}\"", fmt::join(names, ", "), name));
}

void Line::Reject(std::string_view expected) const
{
    throw std::runtime_error(fmt::format("{}: expected {}", m_place, expected));
}

std::vector<Line> ReadLines(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));

    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        Line line(fmt::format("{}:{}", file.string(), ++number), text);
        if (!line.Words().empty() || !line.Options().empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // There is one part even for empty text, and neighbouring separators give empty parts: "a,,b"
    // becomes "a", "" and "b".
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

std::optional<int> KeyOf(std::string_view note)
{
    // A letter's position is its semitone above C: E is at 4, F at 5, B at 11.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (note.size() < 2 || note.back() < '0' || note.back() > '8')
        return std::nullopt;

    const size_t semitone = kOctave.find(note.front());
    const std::string_view accidental = note.substr(1, note.size() - 2);
    if (semitone == std::string_view::npos || !(accidental.empty() || accidental == "#" || accidental == "b"))
        return std::nullopt;
    // "F#2" gives 12 * 3 + 5 + 1 = 42, and "Bb5" gives 12 * 6 + 11 - 1 = 82.
    return 12 * (note.back() - '0' + 1) + int(semitone) + (accidental == "#") - (accidental == "b");
}

}  // namespace Quillo::Bake
