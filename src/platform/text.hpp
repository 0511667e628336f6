#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 text helpers. Every function accepts any bytes: a byte that does not start a well-formed UTF-8
// sequence (a stray continuation byte, a cut-off sequence, an overlong form, a surrogate, a value above
// U+10FFFF) counts as one code point of its own, decoded as U+FFFD.

// Keys compare after upper-casing, resource-pack names after lower-casing; only a-z and A-Z change.
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
// Every capital of the Latin (Basic, Latin-1, Extended-A and B, Extended Additional), Greek and Cyrillic
// letters becomes its small letter, the same on every system and in every locale; any other code point,
// and any byte that is not well-formed UTF-8, stays as it is.
char32_t LowerCodePoint(char32_t codePoint);
std::string Utf8Lower(std::string_view text);

// Each byte is one character 0..255.
std::string Latin1ToUtf8(std::string_view bytes);
// One byte per character, or nothing when a character lies above U+00FF or the text is not valid UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view text);

// Byte length of the code point that starts at `at` (1 for an invalid byte, 0 at or past the end).
std::size_t CodePointLength(std::string_view text, std::size_t at);
std::size_t CodePointCount(std::string_view text);
// The code points [start, start + count) as their bytes; ranges past the end are cut short.
std::string CodePointSlice(std::string_view text, std::size_t start, std::size_t count);

// One code point read from UTF-8 text and the bytes it took.
struct Utf8CodePoint {
    char32_t codePoint;
    std::size_t length;

    // A byte that starts no well-formed sequence is read alone as U+FFFD; a written U+FFFD takes three.
    bool Malformed() const { return codePoint == 0xFFFD && length == 1; }
};

// The code point that starts at `at`, which lies inside the text.
Utf8CodePoint DecodeUtf8At(std::string_view text, std::size_t at);
std::u32string DecodeUtf8(std::string_view text);
// Surrogates and values above U+10FFFF become U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

// Text from a whole file's bytes: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark selects that encoding
// (the mark is dropped); without a mark the bytes are returned as they are.
std::string TextFromBytes(std::string_view bytes);

} // namespace platform
