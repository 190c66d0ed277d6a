#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quillo {

class Files;

/// Numbers under text keys that outlast the run. Every change is written at once; there is no commit. A damaged line
/// of the file costs that one value.
class SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.txt";

    explicit SettingsStore(Files& files);

    bool Has(std::string_view key) const { return m_values.contains(key); }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;

    void SetInt(std::string_view key, int value) { SetDouble(key, value); }
    void SetFloat(std::string_view key, float value) { SetDouble(key, value); }
    /// A key is one line of text.
    void SetDouble(std::string_view key, double value);

private:
    void ReadLine(std::string_view line);
    void Save();

    Files& m_files;
    std::map<std::string, double, std::less<>> m_values;
    bool m_lastSaveFailed = false;
};

}  // namespace Quillo
