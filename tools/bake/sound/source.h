#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo::Bake {

/// One line of a recipe or a score: plain words, and options written `name=value`.
/// Every reader throws with the file and the line when the text is not what it expects.
class Line {
public:
    Line(std::string place, const std::string& text);

    const std::vector<std::string>& Words() const { return m_words; }
    const std::map<std::string, std::string>& Options() const { return m_options; }

    const std::string& Word(size_t index) const;
    std::optional<std::string> Option(const std::string& name) const;
    double Option(const std::string& name, double fallback) const;
    double Number(std::string_view text) const;

    /// Catches misspelt options.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    std::string m_place;
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_options;
};

/// The lines that say something. A word that begins with `#` starts a comment.
std::vector<Line> ReadLines(const std::filesystem::path& file);

std::vector<std::string> Split(std::string_view text, char separator);

/// The MIDI key of a note such as "C4" (60), "F#2" or "Bb5".
std::optional<int> KeyOf(std::string_view note);

}  // namespace Quillo::Bake
