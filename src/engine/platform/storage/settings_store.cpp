/*
 * Keeps settings as doubles in a map, filled once from the file's `key=value` lines. Each real
 * change rewrites the whole file. Integers and floats share the double path and are narrowed when
 * read.
 */
#include "engine/platform/storage/settings_store.h"

#include "engine/base/check.h"
#include "engine/base/log.h"
#include "engine/platform/storage/files.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace Quillo {
namespace {

// Casting a number out of range is undefined, so it gives the fallback: as an int, 3e9 does so,
// while 2.9 becomes 2.
template <class T>
T Narrowed(double value, T fallback)
{
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max() ? T(value) : fallback;
}

}  // namespace

SettingsStore::SettingsStore(Files& files) : m_files(files)
{
    const FileContent file = files.Read(kFileName);
    if (file.status == FileContent::Status::Unreadable)
        Log::Warning("{}", file.error);
    std::istringstream lines(file.bytes);
    for (std::string line; std::getline(lines, line);)
        ReadLine(line);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const
{
    return Narrowed(GetDouble(key, fallback), fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const
{
    return Narrowed(GetDouble(key, fallback), fallback);
}

double SettingsStore::GetDouble(std::string_view key, double fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void SettingsStore::SetDouble(std::string_view key, double value)
{
    Check(key.find('\n') == std::string_view::npos, "a setting's key is one line");
    // `Has` matters for a first value of 0, which equals the default for an absent key. After a
    // failed save even an unchanged value is written, as another try.
    if (Has(key) && GetDouble(key) == value && !m_lastSaveFailed)
        return;
    m_values[std::string(key)] = value;
    Save();
}

void SettingsStore::ReadLine(std::string_view line)
{
    // The last sign divides the line, so `a=b=2` gives the key `a=b` and the value 2.
    const size_t equals = line.rfind('=');
    if (equals == std::string_view::npos)
        return;
    const char* end = line.data() + line.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
    // The number must reach the end of the line: `3x` is dropped whole.
    if (error == std::errc() && stop == end && std::isfinite(value))
        m_values[std::string(line.substr(0, equals))] = value;
}

void SettingsStore::Save()
{
    std::string text;
    for (const auto& [key, value] : m_values)
        text += fmt::format("{}={}\n", key, value);
    const FileResult result = m_files.Write(kFileName, text);
    m_lastSaveFailed = !result;
    if (m_lastSaveFailed)
        Log::Error("{}", result.error);
}

}  // namespace Quillo
