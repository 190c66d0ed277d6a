// The store of small settings, as every launch reads it.

#include "engine/base/log.h"
#include "engine/platform/storage/settings_store.h"
#include "engine/platform/twins/memory_files.h"
#include "fuzz_target.h"

#include <cmath>

namespace Quillo::Fuzz {
namespace {

constexpr std::string_view kProbe = "fuzz.probe";

std::string Written(const MemoryFiles& files) { return files.m_contents.at(std::string(SettingsStore::kFileName)); }

}  // namespace

void Read(std::string_view bytes)
{
    const Log::ScopedSink silence([](const Log::Entry&) {});
    MemoryFiles files;
    files.m_contents[std::string(SettingsStore::kFileName)] = bytes;

    SettingsStore store(files);
    Require(std::isfinite(store.GetDouble(kProbe)), "a value is finite");
    // Two values, so that one of them is a change that writes the file, whatever it held.
    store.SetDouble(kProbe, 1);
    store.SetDouble(kProbe, 2);
    const std::string written = Written(files);

    // Every value that was kept is written so that the next launch reads the same.
    SettingsStore again(files);
    again.SetDouble(kProbe, 3);
    again.SetDouble(kProbe, 2);
    Require(Written(files) == written, "the settings read back as they were written");
}

}  // namespace Quillo::Fuzz
