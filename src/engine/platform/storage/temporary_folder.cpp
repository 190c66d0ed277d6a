/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/platform/storage/temporary_folder.h"

#include "engine/base/check.h"

#include <cstdlib>

namespace Quillo {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "quillo-XXXXXX";
    // `mkdtemp` fills in the X's in place, so `pattern` becomes the real name.
    if (!mkdtemp(pattern.data()))
        throw FatalError(pattern + ": cannot make a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    remove_all(m_path, ignored);
}

}  // namespace Quillo
