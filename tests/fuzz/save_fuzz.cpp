// The save file as a launch reads it: the stream around the text, then the record in the text.

#include "engine/base/log.h"
#include "fuzz_target.h"
#include "game/core/save/binary_stream.h"
#include "game/core/save/save_file.h"
#include "game/core/save/saved_json.h"

namespace Quillo::Fuzz {
namespace {

/// A record that was read is written as a text that reads back to the very same record.
void ReadRecord(std::string_view json)
{
    SavedDatas record;
    try {
        record = SavedDatasFromJson(json);
    } catch (const DamagedFile&) {
        return;
    }
    const std::string written = ToJson(record);
    SavedDatas again;
    try {
        again = SavedDatasFromJson(written);
    } catch (const DamagedFile&) {
        Require(false, "a record that was read is written so that it reads again");
    }
    Require(ToJson(again) == written, "a record reads back as it was written");
}

}  // namespace

void Read(std::string_view bytes)
{
    const Log::ScopedSink silence([](const Log::Entry&) {});
    try {
        const std::string_view json = SaveFile::Unwrap(bytes);
        Require(SaveFile::Unwrap(SaveFile::Wrap(json)) == json, "a text comes out of the stream as it went in");
        ReadRecord(json);
    } catch (const DamagedFile&) {
        // The text alone, so that the fuzzer need not keep the stream's lengths right to reach the record.
        ReadRecord(bytes);
    }
}

}  // namespace Quillo::Fuzz
