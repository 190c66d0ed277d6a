/*
 * Writes and reads the primitives of a binary stream: header, record types, integers and
 * length-prefixed texts. The reader consumes its bytes front to back, so calls must come in the
 * order in which the writer made them. Contradictions and early ends surface as DamagedFile.
 */
#include "game/core/save/binary_stream.h"

#include "game/core/containers/serializable_dictionary.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int kMaxLengthBytes = 5;

}  // namespace

void BinaryWriter::Header()
{
    Record(RecordType::Header);
    for (const int32_t field : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion})
        Int32(field);
}

void BinaryWriter::Int32(int32_t value)
{
    // Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        Byte(uint8_t(value >> shift));
}

void BinaryWriter::Text(std::string_view text)
{
    size_t length = text.size();
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
    for (; length > 0x7F; length >>= 7)
        Byte(uint8_t(length | 0x80));
    Byte(uint8_t(length));
    m_bytes += text;
}

int32_t BinaryReader::Header()
{
    Record(RecordType::Header);
    const int32_t rootId = Int32();
    // The header id is not checked, but must be read to reach the version.
    Int32();
    if (Int32() != kMajorVersion || Int32() != kMinorVersion)
        throw DamagedFile("the stream is of an unknown version");
    return rootId;
}

void BinaryReader::Record(RecordType expected)
{
    if (const uint8_t found = Byte(); found != uint8_t(expected))
        throw DamagedFile(fmt::format("the stream has a record of type {} where {} belongs", found, int(expected)));
}

int32_t BinaryReader::Int32()
{
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= uint32_t(Byte()) << shift;
    return int32_t(bits);
}

std::string_view BinaryReader::Text()
{
    uint64_t length = 0;
    // Five groups hold 35 bits, which fit the 64-bit length; Take() refuses a length beyond the
    // remaining bytes.
    for (int i = 0; i < kMaxLengthBytes; ++i) {
        const uint8_t group = Byte();
        length |= uint64_t(group & 0x7F) << 7 * i;
        if (group <= 0x7F)
            return Take(length);
    }
    throw DamagedFile("the length of a text has more than five bytes");
}

std::string_view BinaryReader::Take(uint64_t count)
{
    if (count > m_rest.size())
        throw DamagedFile("the stream ends too early");
    // A view into the stream's own bytes, valid no longer than they are.
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

}  // namespace Quillo
