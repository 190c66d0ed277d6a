#pragma once

#include "engine/platform/storage/files.h"

#include <filesystem>
#include <functional>

namespace Quillo {

/// The files of a folder on disk.
class DiskFiles final : public Files {
public:
    /// What a replacement does, in order. The bytes are written in blocks, each a step.
    enum class Step { MakeFolder, CreateTemporary, WriteBlock, SyncTemporary, Rename, SyncFolder };

    /// Asked before each step of `Write`; false makes the step fail as a broken disk would.
    std::function<bool(Step)> m_beforeStep;

    explicit DiskFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    bool Exists(std::string_view name) const override;
    FileContent Read(std::string_view name) const override;
    FileResult Write(std::string_view name, std::string_view bytes) override;
    FileResult Append(std::string_view name, std::string_view bytes) override;
    FileResult Rename(std::string_view name, std::string_view newName) override;
    FileResult Remove(std::string_view name) override;

private:
    void Begin(Step step) const;
    void WriteDurably(const std::filesystem::path& path, std::string_view bytes) const;

    std::filesystem::path m_folder;
};

}  // namespace Quillo
