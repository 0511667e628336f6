#include "platform/text.hpp"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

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
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

char32_t MinimumFor(std::size_t length) {
    return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
}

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
        const char32_t low = u + 1 < units ? unitAt(2 * (u + 1)) : 0;
        if (high && low >= 0xDC00 && low <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            ++u;
        } else {
            AppendUtf8(out, unit);
        }
    }
    if (bytes.size() % 2 != 0)
        AppendUtf8(out, kReplacement);
    return out;
}

} // namespace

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

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(out, std::uint8_t(c));
    return out;
}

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

std::size_t CodePointLength(std::string_view text, std::size_t at) {
    return at < text.size() ? DecodeUtf8At(text, at).length : 0;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePointLength(text, at))
        ++count;
    return count;
}

std::string CodePointSlice(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t from = Advance(text, 0, start);
    const std::size_t to = Advance(text, from, count);
    return std::string(text.substr(from, to - from));
}

Utf8CodePoint DecodeUtf8At(std::string_view text, std::size_t at) {
    const std::uint8_t lead = ByteAt(text, at);
    const std::size_t length = SequenceLength(lead);
    if (length == 1)
        return {lead, 1};
    if (length == 0 || at + length > text.size())
        return {kReplacement, 1};
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t byte = ByteAt(text, at + i);
        if (!IsContinuation(byte))
            return {kReplacement, 1};
        cp = (cp << 6) | (byte & 0x3F);
    }
    const bool valid = cp >= MinimumFor(length) && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return valid ? Utf8CodePoint{cp, length} : Utf8CodePoint{kReplacement, 1};
}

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
