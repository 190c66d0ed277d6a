/*
 * Reads marked-up UTF-8 from front to back, taking either a whole tag or a piece of text off the
 * view in each round. OpenTags keeps one stack for sizes and one for colours, and their tops style
 * the next character. Parse and WithoutTags share it, so they agree on what counts as a tag.
 */
#include "engine/canvas/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Quillo::RichText {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF4D5A},    {"green", 0x47D15B},
    {"blue", 0x3AA0FF},  {"yellow", 0xFFC933}, {"orange", 0xFF9020}, {"purple", 0xA85CFF}};

// Needs a text that is not empty, and takes at least one byte, which keeps Parse moving. The bytes
// C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9. A byte that does not continue the sequence is left for
// the next call.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(uint8_t(text.front())) != 1)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> ColorNamed(std::string_view name)
{
    for (const auto& [known, rgb] : kNamedColors) {
        if (name == known)
            return Color::Hex(rgb);
    }
    uint32_t value = 0;
    const char* end = name.data() + name.size();
    // The test for '#' comes first, as an empty name has no byte to step over. Digits must then
    // reach the end of the name.
    if (!name.starts_with('#') || std::from_chars(name.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // With an alpha the last two digits are split off: #FF000080 is FF0000 at 128/255.
    if (name.size() == 9)
        return Color::Hex(value >> 8, float(value & 0xFF) / 255);
    return name.size() == 7 ? std::optional(Color::Hex(value)) : std::nullopt;
}

std::optional<float> SizeNamed(std::string_view name, float baseSize)
{
    float value = 0;
    const char* end = name.data() + name.size();
    const std::string_view unit(std::from_chars(name.data(), end, value).ptr, end);
    // A number that cannot be read leaves 0 and is refused here, and so is NaN, for which both
    // comparisons fail.
    if (!(value > 0 && value < 10000))
        return std::nullopt;
    if (unit == "%")
        return baseSize * value / 100;
    return unit.empty() ? std::optional(value) : std::nullopt;
}

/// The tags that are open at a place in a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : m_sizes{baseSize}, m_colors{std::nullopt} {}

    Character Apply(char32_t code) const { return {code, m_sizes.back(), m_colors.back()}; }

    /// Takes a tag off the front of `text`, if one stands there.
    bool Take(std::string_view& text)
    {
        const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        // A refused tag costs one character: of "<<size=20>" the first '<' is shown, and the next
        // round finds the tag.
        if (close == text.npos || !Follow(text.substr(1, close - 1)))
            return false;
        text.remove_prefix(close + 1);
        return true;
    }

private:
    bool Follow(std::string_view tag)
    {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // Percentages refer to the base size at the bottom of the stack, not to the enclosing tag:
        // with a base of 40, 50% is 20 at any depth.
        if (tag.starts_with("size="))
            return Open(m_sizes, SizeNamed(value, m_sizes.front()));
        if (tag.starts_with("color="))
            return Open(m_colors, ColorNamed(value));
        return (tag == "/size" && Close(m_sizes)) || (tag == "/color" && Close(m_colors));
    }

    static bool Open(auto& stack, const auto& value)
    {
        if (value)
            stack.emplace_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack)
    {
        // The bottom entry stays, so that back() has something to return. A closing tag without an
        // opening one is still swallowed.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    std::vector<float> m_sizes;
    std::vector<std::optional<Color>> m_colors;
};

}  // namespace

std::vector<Character> Parse(std::string_view text, float baseSize)
{
    std::vector<Character> characters;
    characters.reserve(text.size());
    OpenTags tags(baseSize);
    while (!text.empty()) {
        if (!tags.Take(text))
            characters.push_back(tags.Apply(TakeCodePoint(text)));
    }
    return characters;
}

std::string WithoutTags(std::string_view text)
{
    std::string plain;
    // The base size has no effect here, since it does not decide which tags are accepted.
    OpenTags tags(1);
    while (!text.empty()) {
        if (!tags.Take(text)) {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace Quillo::RichText
