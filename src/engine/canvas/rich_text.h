#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text with `<size=N>`, `<size=N%>` and `<color=#RRGGBB>` (or with an alpha, or a plain colour's name) and
/// their closing tags. Anything else in angle brackets is shown as it stands.
namespace Quillo::RichText {

struct Character {
    char32_t code;  ///< U+FFFD for a malformed sequence.
    float size;
    std::optional<Color> color;
};

std::vector<Character> Parse(std::string_view text, float baseSize);
std::string WithoutTags(std::string_view text);

}  // namespace Quillo::RichText
