#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The baked assets. Names are paths below their folder: "data/config.json".
namespace Quillo::Assets {

/// Found from the executable's own place, whatever the working directory.
const std::filesystem::path& Folder();

bool Exists(std::string_view name);

/// The whole file. Throws a FatalError that names it when it cannot be read.
std::string Read(std::string_view name);

}  // namespace Quillo::Assets
