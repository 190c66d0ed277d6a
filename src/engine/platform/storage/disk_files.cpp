/*
 * Carries out file changes with system calls, whose failures are thrown as `std::system_error` and
 * turned into a `FileResult` by `Attempt`. A replacement goes to a temporary file, which is synced
 * and renamed over the old one before the folder is synced. `m_beforeStep` can make any of those
 * steps fail.
 */
#include "engine/platform/storage/disk_files.h"

#include "engine/platform/storage/descriptor.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Quillo {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBlockSize = 64 * 1024;

// Must directly follow the system call it judges, since a later call may change `errno`.
void Require(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

/// Turns the failure of any step into a result.
FileResult Attempt(const fs::path& path, const auto& steps)
{
    // The filesystem library's exceptions derive from `std::system_error`, so they are caught here
    // too.
    try {
        steps();
        return {};
    } catch (const std::system_error& error) {
        return {fmt::format("{}: {}", path.string(), error.code().message())};
    }
}

void WriteAll(const Descriptor& file, std::string_view bytes)
{
    // `write` may take fewer bytes than it was given; the loop goes on with the rest.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
        Require(count >= 0);
        bytes.remove_prefix(size_t(count));
    }
}

std::string ReadAll(const Descriptor& file)
{
    std::string bytes;
    std::array<char, kBlockSize> block;
    // Zero means the end of the file. An error is -1, which enters the loop and is thrown there.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), block.data(), block.size()))) {
        Require(count > 0);
        bytes.append(block.data(), size_t(count));
    }
    return bytes;
}

/// A rename is an entry in the folder, and is lost with the power until the folder is synced.
void SyncFolder(const fs::path& path)
{
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    Require(folder && fsync(folder.Number()) == 0);
}

}  // namespace

bool DiskFiles::Exists(std::string_view name) const
{
    // An error other than absence counts as existing, so `Read` calls such a file unreadable and
    // not absent.
    std::error_code error;
    return status(m_folder / name, error).type() != fs::file_type::not_found;
}

FileContent DiskFiles::Read(std::string_view name) const
{
    if (!Exists(name))
        return {};
    const fs::path path = m_folder / name;
    std::string bytes;
    const FileResult result = Attempt(path, [&] {
        const Descriptor file(path, O_RDONLY);
        Require(bool(file));
        // Assigned only after the whole file was read, so a failure halfway leaves no partial
        // bytes.
        bytes = ReadAll(file);
    });
    return {result ? FileContent::Status::Read : FileContent::Status::Unreadable, std::move(bytes), result.error};
}

FileResult DiskFiles::Write(std::string_view name, std::string_view bytes)
{
    const fs::path path = m_folder / name;
    // Beside the target, so that the rename stays within one folder.
    const fs::path temporary = path.string() + ".tmp";
    const FileResult result = Attempt(path, [&] {
        Begin(Step::MakeFolder);
        create_directories(path.parent_path());
        // Synced before the rename; otherwise a power cut could leave the final name on incomplete
        // bytes.
        WriteDurably(temporary, bytes);
        Begin(Step::Rename);
        rename(temporary, path);
        Begin(Step::SyncFolder);
        SyncFolder(path.parent_path());
    });
    // If only the folder's sync failed, the rename has already used up the temporary file, and the
    // new content stays in place.
    if (!result)
        unlink(temporary.c_str());
    return result;
}

FileResult DiskFiles::Append(std::string_view name, std::string_view bytes)
{
    const fs::path path = m_folder / name;
    return Attempt(path, [&] {
        create_directories(path.parent_path());
        const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
        Require(bool(file));
        WriteAll(file, bytes);
    });
}

FileResult DiskFiles::Rename(std::string_view name, std::string_view newName)
{
    return Attempt(m_folder / name, [&] { rename(m_folder / name, m_folder / newName); });
}

FileResult DiskFiles::Remove(std::string_view name)
{
    return Attempt(m_folder / name, [&] { remove_all(m_folder / name); });
}

void DiskFiles::Begin(Step step) const
{
    if (m_beforeStep && !m_beforeStep(step))
        throw std::system_error(std::make_error_code(std::errc::io_error));
}

void DiskFiles::WriteDurably(const fs::path& path, std::string_view bytes) const
{
    Begin(Step::CreateTemporary);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    Require(bool(file));
    // 150,000 bytes make three steps, of 65,536, 65,536 and 18,928. Empty content makes none, but
    // the file is still created.
    for (size_t offset = 0; offset < bytes.size(); offset += kBlockSize) {
        Begin(Step::WriteBlock);
        WriteAll(file, bytes.substr(offset, kBlockSize));
    }
    Begin(Step::SyncTemporary);
    Require(fsync(file.Number()) == 0);
}

}  // namespace Quillo
