#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo {

namespace VersionParser {

/// The numbers between the dots, with -1 for what is not one: "1.x" gives {1, -1} and "" gives {-1}.
std::vector<int> GetParsedVersion(std::string_view text);

}  // namespace VersionParser

/// A version that compares part by part, with another or with a text. 1.9 comes before 1.9.0.
class VersionHandler {
public:
    explicit VersionHandler(std::string_view text) : m_version(VersionParser::GetParsedVersion(text)) {}

    auto operator<=>(const VersionHandler&) const = default;
    bool operator==(const VersionHandler&) const = default;
    auto operator<=>(std::string_view text) const { return *this <=> VersionHandler(text); }
    bool operator==(std::string_view text) const { return *this == VersionHandler(text); }

    /// A real version from before the game guided its players: they know their way.
    bool PredatesObjectives() const { return *this >= "0" && *this < "1.9"; }

    std::string ToString() const;

private:
    std::vector<int> m_version;
};

}  // namespace Quillo
