/*
 * Turns the bytes of a text file into UTF-8. The stream version collects everything before
 * decoding, because a character may straddle two blocks and the choice of encoding depends on the
 * whole text.
 */
#include "resources/text_decoding.hpp"

#include "platform/stream.hpp"
#include "platform/text.hpp"

#include <array>
#include <cstdint>

namespace {

bool HasByteOrderMark(const std::string& bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

// Decoding turns every stray byte into U+FFFD, whose encoding differs from the byte itself.
bool IsWellFormedUtf8(const std::string& bytes) {
    // A lone byte E9 comes back as EF BF BD and fails the comparison; a real U+FFFD in the text
    // comes back unchanged and passes.
    return platform::EncodeUtf8(platform::DecodeUtf8(bytes)) == bytes;
}

} // namespace

std::string vlReadWholeText(platform::Stream& stream, const TUnmarkedText unmarked) {
    std::string bytes;
    std::array<std::uint8_t, 4096> block{};
    // Only a count of 0 ends the loop; a block that is partly filled does not.
    for (std::size_t count = stream.ReadSome(block); count > 0; count = stream.ReadSome(block)) {
        bytes.append(reinterpret_cast<const char*>(block.data()), count);
    }
    return vlDecodeText(bytes, unmarked);
}

std::string vlDecodeText(const std::string& bytes, const TUnmarkedText unmarked) {
    if (HasByteOrderMark(bytes)) {
        return platform::TextFromBytes(bytes);
    }
    // One stray byte makes the whole text Latin-1, not just that character.
    if (unmarked == TUnmarkedText::Utf8WhenValid && IsWellFormedUtf8(bytes)) {
        return bytes;
    }
    return platform::Latin1ToUtf8(bytes);
}
