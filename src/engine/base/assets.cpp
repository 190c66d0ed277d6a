/*
 * Finds the asset folder once, from the executable's path, and reads files below it.
 */
#include "engine/base/assets.h"

#include "engine/base/check.h"

#include <fmt/format.h>

#include <fstream>

namespace Quillo::Assets {
namespace {

std::filesystem::path FindFolder()
{
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path installed = home.parent_path() / "share/quillo";
    // A folder beside the executable wins. For /opt/bin/game that is /opt/bin/assets, and
    // /opt/share/quillo is taken only if the first is absent.
    return !is_directory(home / "assets") && is_directory(installed) ? installed : home / "assets";
}

}  // namespace

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = FindFolder();
    return folder;
}

bool Exists(std::string_view name) { return is_regular_file(Folder() / name); }

std::string Read(std::string_view name)
{
    const std::filesystem::path path = Folder() / name;
    std::error_code error;
    const auto size = file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // Reading fewer bytes than the size promised also fails; an empty file gives an empty string.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size())))
        throw FatalError(fmt::format("{}: this asset is missing or unreadable", path.string()));
    return bytes;
}

}  // namespace Quillo::Assets
