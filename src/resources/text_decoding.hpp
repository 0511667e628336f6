#pragma once

#include <string>

namespace platform {
class Stream;
}

// What a text file without a byte-order mark holds.
enum class TUnmarkedText {
    Latin1,        // one byte a character
    Utf8WhenValid, // UTF-8 when every byte belongs to a well-formed sequence, else Latin-1
};

// The rest of the stream as UTF-8 text: a UTF-8 or UTF-16 byte-order mark selects that encoding and is
// dropped; without one, `unmarked` decides.
std::string vlReadWholeText(platform::Stream& stream, TUnmarkedText unmarked);

// The same for bytes already in memory.
std::string vlDecodeText(const std::string& bytes, TUnmarkedText unmarked);
