#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo::Drive {

/// Makes a command answer `{"ok":false,"error":…}`.
class CommandError : public std::runtime_error {
public:
    template <class... Args>
    explicit CommandError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

/// The words of a command, taken from the left. A word that is missing or of the wrong kind is a CommandError.
class Arguments {
public:
    /// Splits at blanks outside double quotes, up to a `#` that begins a word.
    static Arguments Split(std::string_view line);

    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    bool IsEmpty() const { return m_next == m_words.size(); }
    /// The next word as written, without taking it; empty at the end.
    std::string_view Peek() const { return IsEmpty() ? std::string_view() : m_words[m_next]; }

    /// Without the quotes, if it has them.
    std::string Word();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    double Number();
    /// A number that is not negative.
    double Seconds();
    int64_t Integer();

    /// All the words that are left, as written.
    std::string Rest();
    /// A name of one or more words, quoted or not.
    std::string Phrase();
    /// Takes the words before the first that begins with `mark`.
    Arguments Before(char mark);

    /// Fails if a word is left.
    void End() const;

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

}  // namespace Quillo::Drive
