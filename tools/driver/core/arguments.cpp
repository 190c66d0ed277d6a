/*
 * Cuts a command line into words and hands them out from the left as text or numbers. Split keeps
 * the quotes on a word, since Peek, Take and Rest work on words as written; Word removes them on
 * the way out, and Number, Integer and Phrase build on Word.
 */
#include "driver/core/arguments.h"

#include <charconv>
#include <cmath>

namespace Quillo::Drive {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Answers the index just past the word. Quotes may open in its middle, so `a"b c"d` is one word,
// and a quote that is never closed runs to the end of the line.
size_t EndOfWord(std::string_view line, size_t at)
{
    for (bool quoted = false; at < line.size() && (quoted || kBlanks.find(line[at]) == kBlanks.npos); ++at) {
        if (quoted && line[at] == '\\')
            ++at;
        else if (line[at] == '"')
            quoted = !quoted;
    }
    return at;
}

template <class T>
T Parse(const std::string& word, std::string_view kind)
{
    T value{};
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so `12x` fails, as do overflow and the `inf` and `nan` that
    // from_chars accepts.
    if (error != std::errc() || stop != word.data() + word.size() || !std::isfinite(value))
        throw CommandError("\"{}\" is not {}", word, kind);
    return value;
}

}  // namespace

Arguments Arguments::Split(std::string_view line)
{
    std::vector<std::string> words;
    size_t at = line.find_first_not_of(kBlanks);
    // Tested only where a word begins, so `a#b` stays whole.
    while (at != line.npos && line[at] != '#') {
        const size_t end = EndOfWord(line, at);
        words.emplace_back(line.substr(at, end - at));
        at = line.find_first_not_of(kBlanks, end);
    }
    return Arguments(std::move(words));
}

std::string Arguments::Word()
{
    if (IsEmpty())
        throw CommandError("an argument is missing");
    const std::string& word = m_words[m_next++];
    // The length test keeps a lone quote from counting as both its opening and its closing one.
    const bool quoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
    return quoted ? word.substr(1, word.size() - 2) : word;
}

bool Arguments::Take(std::string_view word)
{
    // Compares the word as written, so a quoted one does not match its bare form.
    const bool found = !IsEmpty() && Peek() == word;
    m_next += found;
    return found;
}

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

double Arguments::Seconds()
{
    constexpr double kLongest = 1e10;
    const double seconds = Number();
    if (seconds < 0 || seconds > kLongest)
        throw CommandError("{} is not a length of time", seconds);
    return seconds;
}

int64_t Arguments::Integer() { return Parse<int64_t>(Word(), "a whole number"); }

std::string Arguments::Rest()
{
    // Marks all words as taken while keeping the old position to join from.
    const auto first = m_words.begin() + ptrdiff_t(std::exchange(m_next, m_words.size()));
    return fmt::format("{}", fmt::join(first, m_words.end(), " "));
}

std::string Arguments::Phrase()
{
    // Fails if no word is left; each word loses its own quotes.
    std::string phrase = Word();
    while (!IsEmpty())
        phrase += ' ' + Word();
    return phrase;
}

Arguments Arguments::Before(char mark)
{
    std::vector<std::string> words;
    // The marked word stays for the next call, and quotes are copied along for the new Arguments
    // to remove.
    while (!IsEmpty() && !Peek().starts_with(mark))
        words.push_back(m_words[m_next++]);
    return Arguments(std::move(words));
}

void Arguments::End() const
{
    if (!IsEmpty())
        throw CommandError("\"{}\" is one argument too many", Peek());
}

}  // namespace Quillo::Drive
