#pragma once

#include <string>
#include <string_view>

namespace Quillo {
class Files;
}

namespace Quillo::Drive {

/// Writes the JSON, unchecked, as the game's save file. Throws a CommandError when the file cannot be written.
void WriteSavedRecord(Files& files, std::string_view json);

/// The record with every tile of that world unlocked, but for those that are only announced.
std::string WithWorldUnlocked(std::string_view json, int world);

}  // namespace Quillo::Drive
