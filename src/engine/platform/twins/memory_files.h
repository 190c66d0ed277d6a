#pragma once

#include "engine/platform/storage/files.h"

#include <map>
#include <set>
#include <vector>

namespace Quillo {

/// A data folder in memory, with the ailments of a real one.
class MemoryFiles final : public Files {
public:
    std::map<std::string, std::string, std::less<>> m_contents;  ///< Bytes by name.
    std::vector<std::string> m_written;                          ///< The name of each successful `Write`, in order.

    bool m_full = false;                              ///< Writing fails; renaming and removing still work.
    bool m_readOnly = false;                          ///< Every change fails.
    std::set<std::string, std::less<>> m_unreadable;  ///< Files that fail to read until they are replaced.
    std::set<std::string, std::less<>> m_unwritable;  ///< Names that fail to write.

    bool Exists(std::string_view name) const override { return m_contents.contains(name); }
    FileContent Read(std::string_view name) const override;
    FileResult Write(std::string_view name, std::string_view bytes) override;
    FileResult Append(std::string_view name, std::string_view bytes) override;
    FileResult Rename(std::string_view name, std::string_view newName) override;
    FileResult Remove(std::string_view name) override;

private:
    FileResult MayChange(std::string_view name) const;
    FileResult MayWrite(std::string_view name) const;
};

}  // namespace Quillo
