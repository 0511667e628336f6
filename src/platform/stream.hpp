#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A read that found the stream at its end, or a write that could not be completed; what reaches the
// top-level error handler is its text.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the characters of a stream's text (lines, strings) are stored as bytes.
enum class TextEncoding {
    Latin1, // one byte a character; written as Latin-1 where every character fits, else as UTF-8
    Utf8,
};

inline constexpr std::string_view kLittleEndianPrefix = "littleendian::";
inline constexpr std::string_view kUtf8Prefix = "utf8::";

// A stream name with its prefixes taken off: the plain path the file system sees, and the text encoding
// "utf8::" asks for. "littleendian::" changes nothing, binary data being little-endian in every stream.
struct StreamName {
    std::string path;
    TextEncoding encoding = TextEncoding::Latin1;
};

// The prefixes may come in any order and combine.
StreamName ParseStreamName(std::string_view name);

// Bytes read and written at a position: the one face of files and memory blocks. Binary values are
// little-endian. Text (characters, fixed strings, lines) is UTF-8 in memory and stored as the stream's
// encoding says. A line ends at LF, at a zero byte or at the end of the stream, and every CR in it is
// dropped; lines are written with CR LF.
class Stream {
public:
    explicit Stream(TextEncoding encoding) : encoding_(encoding) {}
    virtual ~Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Up to into.size() bytes; fewer only at the end of the stream. Never throws.
    virtual std::size_t ReadSome(std::span<std::uint8_t> into) = 0;
    // Throws StreamError when not every byte could be written.
    virtual void WriteAll(std::span<const std::uint8_t> bytes) = 0;
    virtual std::int64_t Position() const = 0;
    virtual std::int64_t Size() const = 0;
    // False, with the position unchanged, for a position outside 0..Size().
    virtual bool Seek(std::int64_t position) = 0;

    bool Eof() const { return Position() >= Size(); }
    TextEncoding Encoding() const { return encoding_; }

    // Reads of a fixed size throw StreamError "Error reading from stream", reading nothing, when fewer
    // bytes are left.
    std::uint8_t ReadByte();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    std::string ReadChars(std::size_t count);
    std::int32_t ReadInt();
    // A field of `width` bytes; the text ends at its first zero byte.
    std::string ReadFixedString(std::size_t width);
    // The empty text at the end of the stream.
    std::string ReadLine();

    void WriteByte(std::uint8_t byte);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteChars(std::string_view text);
    void WriteInt(std::int32_t value);
    // Cut to `width` bytes (never inside a character) or padded with zero bytes.
    void WriteFixedString(std::string_view text, std::size_t width);
    void WriteLine(std::string_view text);

private:
    void RequireBytes(std::size_t count) const;
    std::string DecodeText(std::string_view bytes) const;
    std::string EncodeText(std::string_view text) const;

    const TextEncoding encoding_;
};

} // namespace platform
