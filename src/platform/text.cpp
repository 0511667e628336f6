/*
 * Converts text between UTF-8, UTF-16, Latin-1 and code points, and changes case or cuts text by
 * code point. The functions that read UTF-8 step through it with DecodeUtf8At, which reports at
 * least one byte for each step, so their loops end on malformed input too. AppendUtf8 is the
 * encoder they share, and it puts U+FFFD in place of values that are no character. No state is
 * kept between calls.
 */
#include "platform/text.hpp"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and fail the
// range tests.
std::uint8_t ByteAt(std::string_view text, std::size_t at) {
    return std::uint8_t(text[at]);
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes the sequence led by this byte takes; 0 for a byte that cannot lead one.
std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could lead only overlong forms of values below 0x80, and bytes from 0xF5 up
    // only values past 0x10FFFF, so they end at 0, as continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The smallest value that needs a sequence of this length, for lengths 2 to 4. It exposes overlong
// forms: E0 80 AF decodes to 0x2F, which is below 0x800 and so is refused.
char32_t MinimumFor(std::size_t length) {
    return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
}

// Surrogates and values past 0x10FFFF are replaced first, so what is appended is well-formed
// UTF-8. As an example of the split into six-bit groups, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Skips `count` code points from `at`; stops at the end of the text.
std::size_t Advance(std::string_view text, std::size_t at, std::size_t count) {
    // A malformed byte counts as one code point. Since the decoder refuses a sequence that runs
    // past the end, `at` cannot go beyond text.size(), which CodePointSlice relies on for substr.
    for (; count > 0 && at < text.size(); --count)
        at += CodePointLength(text, at);
    return at;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) {
        const std::uint8_t a = ByteAt(bytes, i);
        const std::uint8_t b = ByteAt(bytes, i + 1);
        return char32_t(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    const std::size_t units = bytes.size() / 2;
    for (std::size_t u = 0; u < units; ++u) {
        const char32_t unit = unitAt(2 * u);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // With no unit left, 0 stands in; it is no low surrogate, so a high one at the end is
        // treated as unpaired.
        const char32_t low = u + 1 < units ? unitAt(2 * (u + 1)) : 0;
        if (high && low >= 0xDC00 && low <= 0xDFFF) {
            // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step then passes over the low half.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            ++u;
        } else {
            // An unpaired surrogate of either kind also comes here and is written as U+FFFD.
            AppendUtf8(out, unit);
        }
    }
    // An odd last byte is half a unit; it leaves a replacement character rather than vanishing.
    if (bytes.size() % 2 != 0)
        AppendUtf8(out, kReplacement);
    return out;
}

} // namespace

// Works on bytes and ignores the locale. The bytes of longer UTF-8 sequences are all 0x80 or
// above, so they pass unchanged and the length stays the same.
std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

namespace {

// A run of capitals whose small letters lie `delta` code points further on: every code point from `first`
// to `last` (step 1), or every other one (step 2: letter pairs, capital then small). Sorted by `first`.
struct LowerRun {
    char32_t first;
    char32_t last;
    // Signed, because some small letters lie before their capital: 0x0178 with -121 gives 0x00FF.
    std::int32_t delta;
    char32_t step;
};

// Unicode's simple lower-case mappings of the Latin, Greek and Cyrillic blocks.
constexpr LowerRun kLowerRuns[] = {
    {0x0041, 0x005A, 32, 1},    {0x00C0, 0x00D6, 32, 1},   {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},     {0x0130, 0x0130, -199, 1}, {0x0132, 0x0136, 1, 2},
    {0x0139, 0x0147, 1, 2},     {0x014A, 0x0176, 1, 2},    {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},     {0x0181, 0x0181, 210, 1},  {0x0182, 0x0184, 1, 2},
    {0x0186, 0x0186, 206, 1},   {0x0187, 0x0187, 1, 1},    {0x0189, 0x018A, 205, 1},
    {0x018B, 0x018B, 1, 1},     {0x018E, 0x018E, 79, 1},   {0x018F, 0x018F, 202, 1},
    {0x0190, 0x0190, 203, 1},   {0x0191, 0x0191, 1, 1},    {0x0193, 0x0193, 205, 1},
    {0x0194, 0x0194, 207, 1},   {0x0196, 0x0196, 211, 1},  {0x0197, 0x0197, 209, 1},
    {0x0198, 0x0198, 1, 1},     {0x019C, 0x019C, 211, 1},  {0x019D, 0x019D, 213, 1},
    {0x019F, 0x019F, 214, 1},   {0x01A0, 0x01A4, 1, 2},    {0x01A6, 0x01A6, 218, 1},
    {0x01A7, 0x01A7, 1, 1},     {0x01A9, 0x01A9, 218, 1},  {0x01AC, 0x01AC, 1, 1},
    {0x01AE, 0x01AE, 218, 1},   {0x01AF, 0x01AF, 1, 1},    {0x01B1, 0x01B2, 217, 1},
    {0x01B3, 0x01B5, 1, 2},     {0x01B7, 0x01B7, 219, 1},  {0x01B8, 0x01B8, 1, 1},
    {0x01BC, 0x01BC, 1, 1},     {0x01C4, 0x01C4, 2, 1},    {0x01C5, 0x01C5, 1, 1},
    {0x01C7, 0x01C7, 2, 1},     {0x01C8, 0x01C8, 1, 1},    {0x01CA, 0x01CA, 2, 1},
    {0x01CB, 0x01DB, 1, 2},     {0x01DE, 0x01EE, 1, 2},    {0x01F1, 0x01F1, 2, 1},
    {0x01F2, 0x01F4, 1, 2},     {0x01F6, 0x01F6, -97, 1},  {0x01F7, 0x01F7, -56, 1},
    {0x01F8, 0x021E, 1, 2},     {0x0220, 0x0220, -130, 1}, {0x0222, 0x0232, 1, 2},
    {0x023A, 0x023A, 10795, 1}, {0x023B, 0x023B, 1, 1},    {0x023D, 0x023D, -163, 1},
    {0x023E, 0x023E, 10792, 1}, {0x0241, 0x0241, 1, 1},    {0x0243, 0x0243, -195, 1},
    {0x0244, 0x0244, 69, 1},    {0x0245, 0x0245, 71, 1},   {0x0246, 0x024E, 1, 2},
    {0x0370, 0x0372, 1, 2},     {0x0376, 0x0376, 1, 1},    {0x037F, 0x037F, 116, 1},
    {0x0386, 0x0386, 38, 1},    {0x0388, 0x038A, 37, 1},   {0x038C, 0x038C, 64, 1},
    {0x038E, 0x038F, 63, 1},    {0x0391, 0x03A1, 32, 1},   {0x03A3, 0x03AB, 32, 1},
    {0x03CF, 0x03CF, 8, 1},     {0x03D8, 0x03EE, 1, 2},    {0x03F4, 0x03F4, -60, 1},
    {0x03F7, 0x03F7, 1, 1},     {0x03F9, 0x03F9, -7, 1},   {0x03FA, 0x03FA, 1, 1},
    {0x03FD, 0x03FF, -130, 1},  {0x0400, 0x040F, 80, 1},   {0x0410, 0x042F, 32, 1},
    {0x0460, 0x0480, 1, 2},     {0x048A, 0x04BE, 1, 2},    {0x04C0, 0x04C0, 15, 1},
    {0x04C1, 0x04CD, 1, 2},     {0x04D0, 0x052E, 1, 2},    {0x1E00, 0x1E94, 1, 2},
    {0x1E9E, 0x1E9E, -7615, 1}, {0x1EA0, 0x1EFE, 1, 2},
};

} // namespace

// Stopping at the first run that starts beyond the code point is right only while the table stays
// sorted. In a run of step 2 an odd offset is already a small letter: 0x0102 becomes 0x0103, while
// 0x0101 is returned as it is.
char32_t LowerCodePoint(const char32_t codePoint) {
    for (const LowerRun& run : kLowerRuns) {
        if (codePoint < run.first)
            break;
        if (codePoint <= run.last && (codePoint - run.first) % run.step == 0)
            return char32_t(std::int32_t(codePoint) + run.delta);
    }
    return codePoint;
}

std::string Utf8Lower(std::string_view text) {
    std::string out;
    // Only a first estimate, as lowering can change the length: U+023A takes two bytes and its
    // small letter U+2C65 three, while U+0130 shrinks to a one-byte i.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint d = DecodeUtf8At(text, at);
        // A byte that is no character stays, so that two names that differ in it stay apart.
        if (d.Malformed())
            out += text[at];
        else
            AppendUtf8(out, LowerCodePoint(d.codePoint));
        at += d.length;
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // A Latin-1 byte is its own code point, so 0xE9 becomes C3 A9. Without the cast a negative
    // char would turn into a huge value and be written as U+FFFD.
    for (const char c : bytes)
        AppendUtf8(out, std::uint8_t(c));
    return out;
}

// All or nothing: one malformed byte or one code point above 0xFF gives no result, so nothing is
// lost unnoticed. Empty text gives an empty string, not nullopt.
std::optional<std::string> Utf8ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint d = DecodeUtf8At(text, at);
        if (d.Malformed() || d.codePoint > 0xFF)
            return std::nullopt;
        out += char(d.codePoint);
        at += d.length;
    }
    return out;
}

// The bounds test is needed because DecodeUtf8At reads its first byte unchecked. Inside the text
// the result is at least 1; 0 means the end.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    return at < text.size() ? DecodeUtf8At(text, at).length : 0;
}

// Each malformed byte counts as one, which matches the length of what DecodeUtf8 returns: a
// cut-off E2 82 counts as two.
std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePointLength(text, at))
        ++count;
    return count;
}

// Start and count are in code points, and the walk begins at the front of the text each time. A
// start past the end gives an empty string, and a count that is too large stops at the end.
std::string CodePointSlice(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t from = Advance(text, 0, start);
    const std::size_t to = Advance(text, from, count);
    return std::string(text.substr(from, to - from));
}

// `at` must lie inside the text. A failure consumes one byte, whereas a U+FFFD really present in
// the text has length 3.
Utf8CodePoint DecodeUtf8At(std::string_view text, std::size_t at) {
    const std::uint8_t lead = ByteAt(text, at);
    const std::size_t length = SequenceLength(lead);
    if (length == 1)
        return {lead, 1};
    if (length == 0 || at + length > text.size())
        return {kReplacement, 1};
    // The shift leaves just the lead byte's value bits: mask 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t byte = ByteAt(text, at + i);
        // Only the lead byte is given up, so a character starting at the unexpected byte is still
        // read: C3 41 yields U+FFFD and then A.
        if (!IsContinuation(byte))
            return {kReplacement, 1};
        cp = (cp << 6) | (byte & 0x3F);
    }
    // The lead byte alone cannot rule out overlong forms, surrogates or values past 0x10FFFF. The
    // bytes of a refused sequence are then read one by one, so ED A0 80 yields three replacements.
    const bool valid = cp >= MinimumFor(length) && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return valid ? Utf8CodePoint{cp, length} : Utf8CodePoint{kReplacement, 1};
}

// Malformed bytes become U+FFFD here, so encoding the result again does not bring them back;
// Utf8Lower keeps them instead.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint d = DecodeUtf8At(text, at);
        out += d.codePoint;
        at += d.length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    for (const char32_t cp : codePoints)
        AppendUtf8(out, cp);
    return out;
}

// The byte order mark selects the encoding and is removed. Text without one is returned byte for
// byte, with no check that it is valid UTF-8, and neither is text after a UTF-8 mark checked.
std::string TextFromBytes(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16ToUtf8(bytes.substr(2), true);
    return std::string(bytes);
}

} // namespace platform
