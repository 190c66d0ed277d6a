#include "driver/core/saved_record.h"

#include "driver/core/arguments.h"
#include "engine/platform/storage/files.h"
#include "game/core/save/save_file.h"

namespace Quillo::Drive {

void WriteSavedRecord(Files& files, std::string_view json)
{
    if (const FileResult result = files.Write(SaveFile::FILENAME, SaveFile::Wrap(json)); !result)
        throw CommandError("{}", result.error);
}

}  // namespace Quillo::Drive
