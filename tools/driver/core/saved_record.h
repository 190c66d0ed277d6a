#pragma once

#include <string_view>

namespace Quillo {
class Files;
}

namespace Quillo::Drive {

/// Writes the JSON, unchecked, as the game's save file. Throws a CommandError when the file cannot be written.
void WriteSavedRecord(Files& files, std::string_view json);

}  // namespace Quillo::Drive
