#pragma once

#include "engine/base/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillo {

/// Reads the words of an animation file line by line. A `#` starts a comment. Whatever is not as expected throws a
/// FatalError with the file's name and the line.
class AnimationScript {
public:
    /// A file of assets/clips/.
    static AnimationScript Load(std::string_view name, std::string_view extension);
    AnimationScript(std::string_view text, std::string fileName);

    /// Moves to the next line that has words; false at the end. The line before must have been read whole.
    bool NextLine();
    bool HasWord() const { return m_word < m_words.size(); }
    /// Reads the next word if it is this one.
    bool Accept(std::string_view word);
    std::string Word(std::string_view what);
    float Number(std::string_view what);
    Vec3 Vector();

    [[noreturn]] void Reject(std::string_view expected) const;

private:
    std::string m_fileName;
    std::string m_text;
    size_t m_lineStart = 0;
    int m_line = 0;
    std::vector<std::string> m_words;
    size_t m_word = 0;
};

/// The position of the item with that `name`, or -1.
template <class Items>
int IndexOfName(const Items& items, std::string_view name)
{
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found == items.end() ? -1 : int(found - items.begin());
}

}  // namespace Quillo
