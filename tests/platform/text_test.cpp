/*
 * Tests the text functions on UTF-8 strings: changing case, converting to and from Latin-1,
 * counting and slicing by characters, decoding, and choosing an encoding by byte order mark. Many
 * inputs are malformed on purpose, and the expected values fix one shared rule: each byte that
 * belongs to no valid character stands as one character of its own. Counting, slicing and decoding
 * must agree on that rule, or positions from one would not fit the others.
 */
#include "platform/text.hpp"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// Bytes of 0x80 and above pass through unchanged, so é stays small in the upper-case result and a
// capital É stays capital in the lower-case one.
TEST(Text, AsciiCaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(platform::AsciiUpper("Profile name=\xC3\xA9t\xC3\xA9 1"), "PROFILE NAME=\xC3\xA9T\xC3\xA9 1");
    EXPECT_EQ(platform::AsciiLower("Data/CALIBRI.TTF \xC3\x89"), "data/calibri.ttf \xC3\x89");
}

TEST(Text, LowerCasesEveryLatinGreekAndCyrillicCapital) {
    const struct {
        std::string text;
        std::string lower;
    } cases[] = {
        {"Data/CALIBRI.TTF", "data/calibri.ttf"},
        {"\xC3\x89t\xC3\xA9 \xC3\x9E\xC3\x98 \xC3\x97",
         "\xC3\xA9t\xC3\xA9 \xC3\xBE\xC3\xB8 \xC3\x97"}, // Été ÞØ ×
        {"\xC5\x81\xC3\x93"
         "D\xC5\xB9 \xC5\xB8",
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA \xC3\xBF"},                                                     // ŁÓDŹ Ÿ
        {"\xC8\x98\xC8\x9A \xC4\xB0", "\xC8\x99\xC8\x9B i"},                        // ȘȚ İ
        {"\xCE\x91\xCE\xA9 \xCE\x86", "\xCE\xB1\xCF\x89 \xCE\xAC"},                 // ΑΩ Ά
        {"\xD0\x81\xD0\x96\xD0\xAF \xD2\x90", "\xD1\x91\xD0\xB6\xD1\x8F \xD2\x91"}, // ЁЖЯ Ґ
        {"\xE1\xBA\xA0 \xE1\xBA\x9E", "\xE1\xBA\xA1 \xC3\x9F"},                     // Ạ ẞ
        {"\xC8\xBA", "\xE2\xB1\xA5"}, // Ⱥ: the small letter takes a byte more
        {"\xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x8E\xB2",
         "\xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x8E\xB2"}, // no case
        {"A\xC3(\xFF\x80"
         "B"s,
         "a\xC3(\xFF\x80"
         "b"s}, // bytes that are no character stay
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Utf8Lower(c.text), c.lower) << c.text;
    }
    // The multiplication sign lies among the accented Latin-1 capitals, whose small letters are
    // 0x20 higher. Applying that step here would wrongly give the division sign.
    EXPECT_EQ(platform::LowerCodePoint(U'\u00D7'), U'\u00D7');
    EXPECT_EQ(platform::LowerCodePoint(U'\u0149'), U'\u0149'); // a small letter without a capital
    // Ÿ has its small letter back in the Latin-1 range and not beside it, unlike many of its
    // neighbours.
    EXPECT_EQ(platform::LowerCodePoint(U'\u0178'), U'\u00FF');
}

TEST(Text, Latin1BytesBecomeUtf8AndComeBack) {
    const std::string latin1 = "A\xE9\xFF\x80\x00z"s;
    // Each Latin-1 byte is the code point of the same value, so 0x80 becomes C2 80. The `s` suffix
    // keeps the zero byte inside the string.
    const std::string utf8 = "A\xC3\xA9\xC3\xBF\xC2\x80\x00z"s;
    EXPECT_EQ(platform::Latin1ToUtf8(latin1), utf8);
    EXPECT_EQ(platform::Utf8ToLatin1(utf8), latin1);
}

TEST(Text, Utf8ToLatin1RefusesWhatDoesNotFit) {
    // The first two texts hold characters above U+00FF. The others are malformed: a character cut
    // short, a stray continuation byte and an overlong form. One such place refuses the whole
    // text.
    for (const char* text : {"\xE2\x82\xAC", "a\xF0\x9F\x98\x80", "\xC3", "a\x80", "\xC0\xAF"})
        EXPECT_FALSE(platform::Utf8ToLatin1(text)) << text;
}

struct CountCase {
    std::string text;
    std::size_t count;
};

// A failed sequence is not skipped as a unit. In E2 82 "a" the euro sign's last byte is missing,
// so E2 and 82 count as one each and "a" as the third.
TEST(Text, CountsCodePointsAndEveryInvalidByteAsOne) {
    const CountCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 3}, // 2-, 3- and 4-byte characters
        {"\xC3", 1},                                 // cut off at the end
        {"\xE2\x82"
         "a",
         3}, // cut off before another character
        {"a\x80"
         "b",
         3},                     // stray continuation byte
        {"\xC0\xAF", 2},         // overlong form
        {"\xED\xA0\x80", 3},     // surrogate
        {"\xF4\x90\x80\x80", 4}, // above U+10FFFF
        {"\xFF", 1},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(platform::CodePointCount(c.text), c.count) << c.text;
}

struct SliceCase {
    std::string text;
    std::size_t start;
    std::size_t count;
    std::string expected;
};

// Start and count are in characters, and a stray byte is one of them: from "a", 80, euro, "b", a
// start of 1 and a count of 2 give the byte 80 and the whole euro sign. A start at or past the end
// gives an empty text.
TEST(Text, SlicesByCodePointsSafelyOnAnyInput) {
    const SliceCase cases[] = {
        {"h\xC3\xA9llo", 1, 3, "\xC3\xA9ll"},
        {"h\xC3\xA9llo", 0, 100, "h\xC3\xA9llo"},
        {"h\xC3\xA9llo", 5, 1, ""},
        {"h\xC3\xA9llo", 99, 1, ""},
        {"abc", 1, 0, ""},
        {"a\x80\xE2\x82\xAC"
         "b",
         1, 2, "\x80\xE2\x82\xAC"},
        {"\xE2\x82", 1, 1, "\x82"},
    };
    for (const SliceCase& c : cases)
        EXPECT_EQ(platform::CodePointSlice(c.text, c.start, c.count), c.expected) << c.text;
}

TEST(Text, DecodesInvalidBytesAsReplacementAndEncodesBack) {
    EXPECT_EQ(platform::DecodeUtf8("a\xC3\xA9\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xE9, 0x1F600}));
    // The literal is split because "a" is a hexadecimal digit and would otherwise join the escape
    // before it. The unfinished C3 becomes one replacement character and does not swallow the "a"
    // that follows.
    EXPECT_EQ(platform::DecodeUtf8("\xC3"
                                   "a\xED\xA0\x80"),
              (std::u32string{0xFFFD, U'a', 0xFFFD, 0xFFFD, 0xFFFD}));
    EXPECT_EQ(platform::EncodeUtf8(std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}),
              "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Surrogates and values above U+10FFFF have no UTF-8 form, so each is written as U+FFFD.
    EXPECT_EQ(platform::EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

struct BomCase {
    std::string bytes;
    std::string text;
};

// The mark itself is removed. After FF FE the bytes 3D D8 00 DE are the units D83D and DE00, a
// surrogate pair that joins to U+1F600 and is written as four bytes of UTF-8. After FE FF the same
// units come high byte first.
TEST(Text, ByteOrderMarkSelectsTheEncoding) {
    const BomCase cases[] = {
        {"\xEF\xBB\xBF[TEXT]\r\n", "[TEXT]\r\n"},
        {"\xFF\xFE"
         "A\0\xE9\0\x3D\xD8\x00\xDE"s,
         "A\xC3\xA9\xF0\x9F\x98\x80"},
        {"\xFE\xFF\0A\0\xE9\xD8\x3D\xDE\x00"s, "A\xC3\xA9\xF0\x9F\x98\x80"},
        {"\xFF\xFE\x00\xD8"
         "A\0"s,
         "\xEF\xBF\xBD"
         "A"}, // unpaired surrogate
        {"\xFF\xFE"
         "A\0B"s,
         "A\xEF\xBF\xBD"},                            // odd last byte
        {"plain \xE9\xC3\xA9", "plain \xE9\xC3\xA9"}, // no mark: bytes as they are
        {"", ""},
    };
    for (const BomCase& c : cases)
        EXPECT_EQ(platform::TextFromBytes(c.bytes), c.text) << c.bytes;
}

} // namespace

namespace {

// Replacement goes byte by byte: the three bytes of an encoded surrogate give three U+FFFD, and a
// valid character after a bad byte is still decoded.
TEST(Text, DecodeReplacesEachMalformedByte) {
    const struct {
        std::string text;
        std::u32string codes;
    } cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        {"a\xC3", U"a\uFFFD"},                   // cut short
        {"\xC0\xAF!", U"\uFFFD\uFFFD!"},         // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {"\x80x", U"\uFFFDx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DecodeUtf8(c.text), c.codes) << c.text;
}

} // namespace
