/*
 * Cuts a text into lines and words and hands them out through a cursor that the reading methods
 * move on. NextLine() must come first, since there are no words before it. Failures go through
 * Reject(), which throws.
 */
#include "engine/animation/script.h"

#include "engine/base/assets.h"
#include "engine/base/check.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace Quillo {

AnimationScript AnimationScript::Load(std::string_view name, std::string_view extension)
{
    const std::string fileName = fmt::format("clips/{}.{}", name, extension);
    return {Assets::Read(fileName), fileName};
}

AnimationScript::AnimationScript(std::string_view text, std::string fileName)
    : m_fileName(std::move(fileName)), m_text(text)
{
}

bool AnimationScript::NextLine()
{
    if (HasWord())
        Reject(fmt::format("the end of the line, not \"{}\"", m_words[m_word]));
    m_words.clear();
    m_word = 0;
    while (m_words.empty() && m_lineStart < m_text.size()) {
        // On a last line without a newline find() gives npos, and substr() stops at the end of the
        // text.
        const std::string line = m_text.substr(m_lineStart, m_text.find('\n', m_lineStart) - m_lineStart);
        m_lineStart += line.size() + 1;
        // Blank and comment lines count too, so that errors name the line as an editor shows it.
        ++m_line;
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string word; words >> word;)
            m_words.push_back(word);
    }
    return HasWord();
}

bool AnimationScript::Accept(std::string_view word)
{
    const bool found = HasWord() && m_words[m_word] == word;
    m_word += found;
    return found;
}

std::string AnimationScript::Word(std::string_view what)
{
    if (!HasWord())
        Reject(what);
    return m_words[m_word++];
}

float AnimationScript::Number(std::string_view what)
{
    const std::string word = Word(what);
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars() stops at the first character that does not fit, so the end is checked to refuse
    // "1.5x". It also accepts "inf" and "nan", which isfinite() refuses.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        Reject(fmt::format("{}, not \"{}\"", what, word));
    return number;
}

// Braces guarantee evaluation from left to right, so the words become x, y and z in order.
Vec3 AnimationScript::Vector() { return {Number("three numbers"), Number("three numbers"), Number("three numbers")}; }

void AnimationScript::Reject(std::string_view expected) const
{
    throw FatalError(fmt::format("{}: line {}: expected {}", m_fileName, m_line, expected));
}

}  // namespace Quillo
