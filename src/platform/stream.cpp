/*
 * Builds typed reads and writes (bytes, integers, fixed-width fields, lines, text) on the raw
 * ReadSome, WriteAll, Size and Position. Text is UTF-8 in the program and is converted to or from
 * the stream's encoding on the way. Counted reads first check that enough bytes are left and throw
 * StreamError if not, while ReadLine takes what there is.
 */
#include "platform/stream.hpp"

#include "platform/text.hpp"

#include <optional>

namespace platform {

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    // A view, not a copy: the text must live until the bytes have been used.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The longest start of UTF-8 text that fits in `width` bytes without cutting a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t width) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + CodePointLength(text, end);
        // For "aé" and width 2, the first character ends at 1 and the second at 3, so only "a"
        // fits.
        if (next > width)
            break;
        end = next;
    }
    return text.substr(0, end);
}

} // namespace

StreamName ParseStreamName(std::string_view name) {
    StreamName parsed;
    // Prefixes may come in any order and repeat. The little-endian one changes nothing in the
    // result, as integers are always read and written that way.
    for (;;) {
        if (name.starts_with(kLittleEndianPrefix)) {
            name.remove_prefix(kLittleEndianPrefix.size());
        } else if (name.starts_with(kUtf8Prefix)) {
            name.remove_prefix(kUtf8Prefix.size());
            parsed.encoding = TextEncoding::Utf8;
        } else {
            break;
        }
    }
    parsed.path = std::string(name);
    return parsed;
}

void Stream::RequireBytes(std::size_t count) const {
    const std::int64_t left = Size() - Position();
    // A position past the end gives a negative rest, which must be caught before the cast makes it
    // a huge count.
    if (left < 0 || std::uint64_t(left) < count)
        throw StreamError("Error reading from stream");
}

std::uint8_t Stream::ReadByte() {
    RequireBytes(1);
    std::uint8_t byte = 0;
    ReadSome({&byte, 1});
    return byte;
}

std::vector<std::uint8_t> Stream::ReadBytes(std::size_t count) {
    // Checked before the allocation, so a damaged length cannot ask for more memory than the
    // stream has bytes.
    RequireBytes(count);
    std::vector<std::uint8_t> bytes(count);
    if (ReadSome(bytes) != count)
        throw StreamError("Error reading from stream");
    return bytes;
}

std::string Stream::ReadChars(std::size_t count) {
    return DecodeText(AsChars(ReadBytes(count)));
}

std::int32_t Stream::ReadInt() {
    const std::vector<std::uint8_t> b = ReadBytes(4);
    // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300. The casts keep the shift by 24 out of
    // the sign bit of an int.
    return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                        std::uint32_t(b[3]) << 24);
}

std::string Stream::ReadFixedString(std::size_t width) {
    const std::vector<std::uint8_t> bytes = ReadBytes(width);
    const std::string_view field = AsChars(bytes);
    // The whole field is consumed, but the text ends at its first zero byte; without one, all of
    // the field is used.
    return DecodeText(field.substr(0, field.find('\0')));
}

std::string Stream::ReadLine() {
    std::string bytes;
    std::uint8_t byte = 0;
    // The newline or zero byte that ends the line is consumed and not returned. An empty result
    // may mean an empty line or the end of the stream.
    while (ReadSome({&byte, 1}) == 1 && byte != '\n' && byte != 0)
        if (byte != '\r')
            bytes += char(byte);
    return DecodeText(bytes);
}

void Stream::WriteByte(const std::uint8_t byte) {
    WriteAll({&byte, 1});
}

void Stream::WriteBytes(std::span<const std::uint8_t> bytes) {
    WriteAll(bytes);
}

void Stream::WriteChars(std::string_view text) {
    WriteAll(AsBytes(EncodeText(text)));
}

void Stream::WriteInt(const std::int32_t value) {
    // Shifting the unsigned value gives two's complement bytes: -2 is written as FE FF FF FF.
    const auto u = std::uint32_t(value);
    const std::uint8_t b[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                               std::uint8_t(u >> 24)};
    WriteAll(b);
}

void Stream::WriteFixedString(std::string_view text, std::size_t width) {
    const std::optional<std::string> latin1 =
        encoding_ == TextEncoding::Latin1 ? Utf8ToLatin1(text) : std::nullopt;
    // Latin-1 has one byte per character and can be cut anywhere; UTF-8, also used when the
    // conversion gives nothing, is cut between characters.
    std::string field(latin1 ? std::string_view(*latin1).substr(0, width) : Utf8Prefix(text, width));
    // Pads with zeros; text that fills the width gets no terminator, which ReadFixedString
    // accepts.
    field.resize(width, '\0');
    WriteAll(AsBytes(field));
}

void Stream::WriteLine(std::string_view text) {
    WriteAll(AsBytes(EncodeText(text) + "\r\n"));
}

std::string Stream::DecodeText(std::string_view bytes) const {
    return encoding_ == TextEncoding::Latin1 ? Latin1ToUtf8(bytes) : std::string(bytes);
}

std::string Stream::EncodeText(std::string_view text) const {
    if (encoding_ == TextEncoding::Utf8)
        return std::string(text);
    // Text that cannot be converted is written as its UTF-8 bytes.
    return Utf8ToLatin1(text).value_or(std::string(text));
}

} // namespace platform
