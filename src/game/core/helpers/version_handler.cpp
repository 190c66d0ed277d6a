/*
 * Splits version texts into numbers and joins them again with dots.
 */
#include "game/core/helpers/version_handler.h"

#include "game/core/helpers/parse_number.h"

#include <fmt/format.h>

namespace Quillo {

std::vector<int> VersionParser::GetParsedVersion(std::string_view text)
{
    std::vector<int> parts;
    // The bound includes text.size(), so the empty part after a final dot is read too: "1." gives
    // {1, -1}.
    for (size_t start = 0; start <= text.size();) {
        const size_t dot = std::min(text.find('.', start), text.size());
        parts.push_back(ParseNumber<int>(text.substr(start, dot - start)).value_or(-1));
        start = dot + 1;
    }
    return parts;
}

std::string VersionHandler::ToString() const { return fmt::format("{}", fmt::join(m_version, ".")); }

}  // namespace Quillo
