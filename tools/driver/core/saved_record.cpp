#include "driver/core/saved_record.h"

#include "driver/core/arguments.h"
#include "engine/platform/storage/files.h"

namespace Quillo::Drive {
namespace {

using namespace std::string_view_literals;

// The save file is an [MS-NRBF] stream whose only object is a string.
constexpr std::string_view kStreamHeader = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"sv;
constexpr std::string_view kStringRecord = "\6\1\0\0\0"sv;
constexpr std::string_view kMessageEnd = "\x0B";

std::string SevenBitsAByte(size_t number)
{
    std::string bytes;
    for (; number >= 0x80; number >>= 7)
        bytes += char(number | 0x80);
    return bytes + char(number);
}

}  // namespace

void WriteSavedRecord(Files& files, std::string_view json)
{
    const std::string stream =
        fmt::format("{}{}{}{}{}", kStreamHeader, kStringRecord, SevenBitsAByte(json.size()), json, kMessageEnd);
    if (const FileResult result = files.Write("product.sav", stream); !result)
        throw CommandError("{}", result.error);
}

}  // namespace Quillo::Drive
