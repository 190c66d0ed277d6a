#include "engine/platform/desktop/desktop_platform.h"

#include "engine/base/check.h"

#include <cstdlib>

namespace Quillo {
namespace {

/// The XDG rules have a relative path ignored like an absent one.
std::optional<std::filesystem::path> FolderIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional(value) : std::nullopt;
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view name)
{
    if (const auto data = FolderIn("XDG_DATA_HOME"))
        return *data / name;
    if (const auto home = FolderIn("HOME"))
        return *home / ".local/share" / name;
    throw FatalError("there is no folder to save in: set HOME or XDG_DATA_HOME");
}

}  // namespace Quillo
