/*
 * Sorts item names into type codes by extension, with binary for the rest, and writes version
 * numbers as text.
 */
#include "pakfile/pakconsts.hpp"

#include "platform/text.hpp"

int PakItemTypeFor(const std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::string ext =
        dot == std::string_view::npos ? std::string() : platform::AsciiLower(name.substr(dot + 1));
    if (ext == "txt")
        return PAK_TYPE_TEXT;
    if (ext == "png" || ext == "jpg" || ext == "tga" || ext == "bmp")
        return PAK_TYPE_IMAGE;
    if (ext == "ttf")
        return PAK_TYPE_FONT;
    if (ext == "wav" || ext == "ogg")
        return PAK_TYPE_SOUND;
    return PAK_TYPE_BINARY;
}

std::string PakVersionText(const std::int32_t version) {
    // Unsigned, so the shift brings in no sign bits: 0x00010001 gives "1.1", and 1 gives "1.0".
    const auto bits = std::uint32_t(version);
    return std::to_string(bits & 0xFFFFu) + "." + std::to_string(bits >> 16);
}
