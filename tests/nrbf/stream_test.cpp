/*
 * Checks the reader and writer of .NET's binary object stream against bytes listed by hand. Small
 * types get Schema specializations that name their members, and Bytes turns a readable listing
 * into a stream. The tests compare that stream with what Serialize and Write produce, or feed it
 * to Deserialize and Read. The last test expects FormatError for broken streams, including sizes
 * far too big to allocate.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "nrbf/codecs.hpp"

namespace parapet::nrbf {
namespace {

enum class Mood { Calm, Angry };

struct Point {
    std::int16_t X = 0;

    bool operator==(const Point&) const = default;
};

struct Sample {
    bool On = false;
    Mood Face = Mood::Calm;
    std::optional<Point> Gone;
    std::array<float, 1> Row{};
    std::array<std::array<Point, 2>, 1> Grid{};

    bool operator==(const Sample&) const = default;
};

}  // namespace

template <>
struct Schema<Mood> {
    static constexpr std::string_view kName = "M";
    static constexpr Mood kLast = Mood::Angry;
};

template <>
struct Schema<Point> {
    static constexpr std::string_view kName = "P";
    static constexpr bool kIsValueType = true;

    static void Members(auto member, auto& point) { member("x", point.X); }
};

template <>
struct Schema<Sample> {
    static constexpr std::string_view kName = "S";

    // The order of these calls is the order of the members in the stream. Taking sample by auto&
    // lets one list accept both const and changeable objects.
    static void Members(auto member, auto& sample) {
        member("a", sample.On);
        member("b", sample.Face);
        member("c", sample.Gone);
        member("d", sample.Row);
        member("e", sample.Grid);
    }
};

namespace {

// Words of hexadecimal digits, and 'words that stand for a string with its length in front.
std::string Bytes(const std::string& listing) {
    std::string bytes;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        if (word[0] == '\'') {
            // One byte holds lengths up to 127, so 'x gives 01 78. Words end at a space, so a
            // string with a space cannot be listed directly.
            bytes += static_cast<char>(word.size() - 1) + word.substr(1);
            continue;
        }
        for (std::size_t i = 0; i < word.size(); i += 2)
            bytes += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

const std::string kHeader = "00 01000000 ffffffff 01000000 00000000 ";

TEST(Stream, MatchesBytesWorkedOutByHand) {
    const Sample sample{true, Mood::Angry, std::nullopt, {1.5f}, {{{{{7}, {-2}}}}}};
    // Numbers are little-endian: 0700 is 7 and fdffffff is -3. One count runs through the ids: 1
    // for the root, 2 for the library, 3 for b, 4 and 5 for the arrays, 6 and 7 for the points,
    // with a minus sign on values written in place.
    const std::string expected =
        Bytes(kHeader +
              "0c 02000000 'L "                          // The library.
              "05 01000000 'S 05000000 'a 'b 'c 'd 'e "  // The root's class and members,
              "00 04 04 07 04  01  'M 02000000  'P 02000000  0b  'P[,] 02000000 "  // their kinds and types,
              "02000000 "                                                          // and its library.
              "01 "                                                                // a
              "05 fdffffff 'M 01000000 'value__ 00 08 02000000 01000000 "          // b, in place
              "0a "                                                                // c, null
              "09 04000000  09 05000000 "                                          // d and e, by reference
              "0f 04000000 01000000 0b 0000c03f "                                  // The row.
              "07 05000000 02 02000000 01000000 02000000 04 'P 02000000 "          // The grid, 1 by 2:
              "05 faffffff 'P 01000000 'x 00 07 02000000 0700 "                    // a point with its class,
              "01 f9ffffff faffffff feff "                                         // and one that repeats it.
              "0b");

    EXPECT_EQ(Serialize(sample, "L"), expected);
    EXPECT_EQ(Deserialize<Sample>(expected, "L"), sample);
    EXPECT_THROW(Deserialize<Sample>(expected, "Another"), FormatError);
    EXPECT_THROW(Deserialize<Point>(expected, "L"), FormatError);
}

TEST(Stream, WritesASharedStringOnceAndALongOneWithAWideLength) {
    // Lengths are stored seven bits at a time, lowest first, with the top bit set while more
    // follow: 200 is 72 plus 128, hence c8 01.
    const std::string text(200, 'z');
    Builder builder("L");
    // The strings are added before the array, yet the array gets id 1: ids follow the order of
    // writing. The second string becomes a reference, 09, to the first.
    const Value root =
        builder.Add(Array{{TypeKind::String}, {2}, {builder.AddString(text), builder.AddString(text)}});
    const std::string bytes = Write(builder.Finish(root));

    EXPECT_EQ(bytes, Bytes(kHeader + "07 01000000 00 01000000 02000000 01  06 02000000 c801") + text +
                         Bytes("09 02000000 0b"));
    EXPECT_EQ(std::get<std::string>(Read(bytes).Objects.at(1)), text);
}

TEST(Stream, ReadsAListWhoseArrayHasRoomToSpare) {
    const std::string name = "System.Collections.Generic.List`1[[P,_L]]";
    // The array has 4 places, filled by one point and a run of 3 nulls; _size is 1, and that
    // decides how many are read.
    std::string stream =
        Bytes(kHeader + "0c 02000000 'L  04 01000000 '" + name +
              " 03000000 '_items '_size '_version 04 00 00 'P[] 02000000 08 08  09 03000000 01000000 01000000 "
              "07 03000000 00 01000000 04000000 04 'P 02000000  09 04000000  0d 03 "
              "05 04000000 'P 01000000 'x 00 07 02000000 0900  0b");
    // The underscore held the place of a space, at which Bytes would have split the name. Swapping
    // one character for another keeps the length byte right.
    stream[stream.find(",_L") + 1] = ' ';

    EXPECT_EQ(Deserialize<std::vector<Point>>(stream, "L"), std::vector{Point{9}});
}

TEST(Stream, RefusesWhatIsMalformedOrHostile) {
    std::string nested;
    // Gives 99 arrays of one element, each holding what comes next. The ids 01 to 99 are read as
    // hexadecimal, so they skip values but stay unique.
    for (int depth = 1; depth < 100; ++depth)
        nested += "10 " + std::to_string(100 + depth).substr(1) + "000000 01000000 ";

    // As a 32-bit number ffffff7f is 2147483647. The grid is 65536 by 65536, or 2 to the power of
    // 32, which wraps to 0 in 32 bits and would pass for an empty array.
    const std::pair<const char*, std::string> cases[] = {
        {"no root", "0b"},
        {"a dangling reference", "10 01000000 01000000 09 02000000 0b"},
        {"one id twice", "06 01000000 'a 06 01000000 'b 0b"},
        {"a negative length", "0f 01000000 ffffffff 08 0b"},
        {"a huge array", "0f 01000000 ffffff7f 08 0b"},
        {"a huge run of nulls", "10 01000000 ffffff7f 0e ffffff7f 0b"},
        {"a grid whose size overflows", "07 01000000 02 02000000 00000100 00000100 00 08 0b"},
        {"too many nulls", "10 01000000 01000000 0d 02 0b"},
        {"a huge string", "06 01000000 ffffffff07 0b"},
        {"a huge class", "04 01000000 'C ffffff7f 0b"},
        {"an undescribed class", "01 01000000 05000000 0b"},
        {"an unknown library", "05 01000000 'C 00000000 02000000 0b"},
        {"bytes after the end", "06 01000000 'a 0b 00"},
        {"deep nesting", nested + "0a 0b"},
    };
    for (const auto& [name, body] : cases)
        EXPECT_THROW(Read(Bytes(kHeader + body)), FormatError) << name;
}

}  // namespace
}  // namespace parapet::nrbf
