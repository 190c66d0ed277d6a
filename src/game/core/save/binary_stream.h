#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillo {

/// The kinds of record in a binary remoting stream [MS-NRBF] that our files use.
enum class RecordType : uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
};

/// Writes the primitives of such a stream, little-endian.
class BinaryWriter {
public:
    /// With object 1 as the root.
    void Header();
    void Record(RecordType type) { Byte(uint8_t(type)); }
    void Byte(uint8_t value) { m_bytes.push_back(char(value)); }
    void Int32(int32_t value);
    void Float(float value) { Int32(std::bit_cast<int32_t>(value)); }
    /// Its length in seven-bit groups, then its bytes.
    void Text(std::string_view text);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads them back. Whatever is cut short or not as expected throws a DamagedFile.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : m_rest(bytes) {}

    /// Returns the id of the root object.
    int32_t Header();
    void Record(RecordType expected);
    uint8_t Byte() { return uint8_t(Take(1)[0]); }
    int32_t Int32();
    float Float() { return std::bit_cast<float>(Int32()); }
    std::string_view Text();

private:
    std::string_view Take(uint64_t count);

    std::string_view m_rest;
};

}  // namespace Quillo
