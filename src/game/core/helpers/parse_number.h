#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Quillo {

/// Nothing unless the whole text is a decimal number that fits, whatever the device's language.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Quillo
