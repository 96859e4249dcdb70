#pragma once

#include <bit>
#include <cstdint>

// What the reader and the writer share of the stream's layout.
namespace parapet::nrbf {

static_assert(std::endian::native == std::endian::little,
              "Numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class ArrayShape : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2 };

inline constexpr std::int32_t kNoHeaders = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// A string's length is written seven bits at a time, lowest first; the eighth bit says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kMoreLengthBytes = 1 << kLengthBits;

}  // namespace parapet::nrbf
