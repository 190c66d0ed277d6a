#pragma once

#include <string>
#include <string_view>

namespace Quillo {

inline constexpr std::string_view kProductName = "Quillo";

/// What this build is, as the settings show it.
class BuildInfos {
public:
    /// With the build's own number.
    BuildInfos();

    /// The version of the running program.
    static std::string GetApplicationVersion();
    /// The key for the advertising service: a setting of the build, empty unless a publisher gives one.
    static std::string_view AdvertisingKey();

    void SetApplicationVersion() { m_appVersion = GetApplicationVersion(); }
    const std::string& GetBuildVersionNumber() const { return m_buildVersionNumber; }
    void SetBuildVersionNumber(std::string number) { m_buildVersionNumber = std::move(number); }

    /// "v2.0.0 #1"
    std::string PrintableBuildInfos() const { return "v" + GetApplicationVersion() + " #" + m_buildVersionNumber; }

private:
    std::string m_appVersion;
    std::string m_buildVersionNumber;
};

}  // namespace Quillo
