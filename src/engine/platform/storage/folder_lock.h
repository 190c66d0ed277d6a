#pragma once

#include <filesystem>
#include <memory>

namespace Quillo {

class Descriptor;

/// Keeps a second copy of the game off a data folder. The system lets go of it when the process dies, however it
/// dies. A folder that cannot be made is not locked: nothing can be saved there, so nothing can be overwritten.
class FolderLock {
public:
    /// Makes the folder. Throws a FatalError when another copy holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

private:
    std::unique_ptr<Descriptor> m_folder;
};

}  // namespace Quillo
