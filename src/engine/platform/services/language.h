#pragma once

#include <optional>
#include <string_view>

namespace Quillo {

struct Language {
    std::string_view name = "English";
    std::string_view code = "en";  ///< ISO 639-1.
    char decimalSeparator = '.';

    /// By its English name ("French") or its code ("fr").
    static std::optional<Language> Find(std::string_view nameOrCode);
};

}  // namespace Quillo
