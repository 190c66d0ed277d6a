/*
 * Acts out a data folder on a map, with failures switched on through public members. Each change
 * first asks `MayWrite` or `MayChange`, so a refused one leaves the contents as they were. Only
 * `Write` adds to the record of names.
 */
#include "engine/platform/twins/memory_files.h"

#include <fmt/format.h>

namespace Quillo {

FileContent MemoryFiles::Read(std::string_view name) const
{
    if (!Exists(name))
        return {};
    if (m_unreadable.contains(name))
        return {.status = FileContent::Status::Unreadable, .error = fmt::format("{}: Input/output error", name)};
    return {.status = FileContent::Status::Read, .bytes = m_contents.find(name)->second};
}

FileResult MemoryFiles::Write(std::string_view name, std::string_view bytes)
{
    if (FileResult allowed = MayWrite(name); !allowed)
        return allowed;
    // The reference points into the vector and holds only until that grows again.
    const std::string& key = m_written.emplace_back(name);
    m_contents[key] = bytes;
    m_unreadable.erase(key);
    return {};
}

FileResult MemoryFiles::Append(std::string_view name, std::string_view bytes)
{
    if (FileResult allowed = MayWrite(name); !allowed)
        return allowed;
    m_contents[std::string(name)] += bytes;
    return {};
}

FileResult MemoryFiles::Rename(std::string_view name, std::string_view newName)
{
    if (FileResult allowed = MayChange(name); !allowed)
        return allowed;
    // Looks for one exact name, so a folder's name gives the error below.
    auto file = m_contents.extract(std::string(name));
    if (!file)
        return {fmt::format("{}: No such file or directory", name)};
    m_unreadable.erase(file.key());
    m_contents[std::string(newName)] = std::move(file.mapped());
    return {};
}

FileResult MemoryFiles::Remove(std::string_view name)
{
    if (FileResult allowed = MayChange(name); !allowed)
        return allowed;
    // The slash keeps neighbours apart: removing `Saved` takes `Saved/a` but leaves `SavedData/a`.
    // Nothing matching is still a success.
    const std::string folder = fmt::format("{}{}", name, name.ends_with('/') ? "" : "/");
    std::erase_if(m_contents, [&](const auto& file) { return file.first == name || file.first.starts_with(folder); });
    return {};
}

FileResult MemoryFiles::MayChange(std::string_view name) const
{
    return {m_readOnly ? fmt::format("{}: Read-only file system", name) : ""};
}

// When the folder is both full and read-only, the lack of space is the error reported.
FileResult MemoryFiles::MayWrite(std::string_view name) const
{
    if (m_full || m_unwritable.contains(name))
        return {fmt::format("{}: No space left on device", name)};
    return MayChange(name);
}

}  // namespace Quillo
