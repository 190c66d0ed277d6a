/*
 * Loads and stores the record as JSON text inside a binary stream, with a backup to fall back on.
 * LoadDatas reads, migrates and writes back, while Read chooses between the save, the backup and a
 * new record. File errors are logged, and damage arrives as a DamagedFile, which Read and
 * ReadBackup catch.
 */
#include "game/core/save/save_file.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage/files.h"
#include "game/core/save/binary_stream.h"
#include "game/core/save/saved_json.h"

namespace Quillo::SaveFile {
namespace {

// Must equal the root id that BinaryWriter::Header writes, or Unwrap rejects the file.
constexpr int32_t kTextId = 1;

Files& Disk() { return Platform::Current().files; }

bool Logged(const FileResult& result)
{
    if (!result)
        Log::Error("{}", result.error);
    return bool(result);
}

bool Write(std::string_view name, SavedDatas& record) { return Logged(Disk().Write(name, Wrap(ToJson(record)))); }

// Falls back to a new record. A damaged backup is removed, so it is not tried again.
SavedDatas ReadBackup()
{
    const FileContent backup = Disk().Read(BACKUPFILENAME);
    if (backup.status != FileContent::Status::Read)
        return {};
    try {
        return SavedDatasFromJson(Unwrap(backup.bytes));
    } catch (const DamagedFile&) {
        (void)Disk().Remove(BACKUPFILENAME);
        return {};
    }
}

SavedDatas Read()
{
    const FileContent save = Disk().Read(FILENAME);
    if (save.status == FileContent::Status::Absent)
        return {};
    if (save.status == FileContent::Status::Unreadable) {
        Log::Error("{}", save.error);
        // Moved away first, because LoadDatas soon writes a new file under this name and would
        // replace it.
        Logged(Disk().Rename(FILENAME, kSetAsideName));
        return ReadBackup();
    }

    try {
        SavedDatas record = SavedDatasFromJson(Unwrap(save.bytes));
        // Written only once the save has been parsed in full, so a damaged save cannot replace a
        // good backup. It holds the record as read, before migration.
        SaveBackupData(record);
        return record;
    } catch (const DamagedFile& damage) {
        // The damaged file stays until its replacement is whole: without it the next launch would skip the backup.
        Log::Error("{}", damage.what());
        return ReadBackup();
    }
}

}  // namespace

SavedDatas LoadDatas(const GameAssets& assets)
{
    SavedDatas record = Read();
    record.UpdateSaveDatas(assets);
    SaveData(record);
    return record;
}

bool SaveData(SavedDatas& record) { return Write(FILENAME, record); }
bool SaveBackupData(SavedDatas& record) { return Write(BACKUPFILENAME, record); }

std::string Wrap(std::string_view json)
{
    BinaryWriter stream;
    stream.Header();
    stream.Record(RecordType::ObjectString);
    stream.Int32(kTextId);
    stream.Text(json);
    stream.Record(RecordType::MessageEnd);
    return stream.Bytes();
}

// The result is a view into the given bytes, which must outlive it.
std::string_view Unwrap(std::string_view bytes)
{
    BinaryReader stream(bytes);
    const int32_t rootId = stream.Header();
    stream.Record(RecordType::ObjectString);
    if (stream.Int32() != rootId)
        throw DamagedFile("the root of the stream is not its text");
    const std::string_view json = stream.Text();
    // Checked although the text is already in hand, so a file cut off right after it counts as
    // damaged.
    stream.Record(RecordType::MessageEnd);
    return json;
}

}  // namespace Quillo::SaveFile
