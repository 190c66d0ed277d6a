/*
 * Holds an exclusive `flock` on the folder itself through a descriptor kept open for the object's
 * life, since closing it releases the lock.
 */
#include "engine/platform/storage/folder_lock.h"

#include "engine/base/check.h"
#include "engine/base/log.h"
#include "engine/platform/storage/descriptor.h"

#include <sys/file.h>

#include <cerrno>

namespace Quillo {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    std::error_code ignored;
    create_directories(folder, ignored);
    m_folder = std::make_unique<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
    // `LOCK_NB` fails at once instead of waiting. Other lock errors let the game run unlocked.
    if (!*m_folder)
        Log::Warning("{}: cannot open the data folder; progress will not be kept", folder.string());
    else if (flock(m_folder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FatalError(fmt::format("the game is already running on {}", folder.string()));
}

FolderLock::~FolderLock() = default;

}  // namespace Quillo
