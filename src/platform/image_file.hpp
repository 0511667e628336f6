#pragma once

#include "platform/pixmap.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Picture file formats the game reads; told apart by their first bytes, never by the file name, since
// the bitmap-font pages carry the name ".bin".
enum class ImageFormat { Unknown, Png, Jpeg };

ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes);

// Whether a picture of that size is decoded at all: each side 1..16384 and at most 4096 x 4096 pixels.
bool PictureSizeAllowed(std::uint32_t width, std::uint32_t height);

// Decodes a PNG or JPEG held in memory. A PNG that carries alpha (an alpha channel or a transparency
// chunk) gives a pixmap with HasAlpha set; a JPEG or an opaque PNG gives one without, fully opaque.
// Unknown, truncated or corrupt data, and a picture of a size not allowed, give nothing.
std::optional<Pixmap> DecodePixmap(std::span<const std::uint8_t> bytes);

// Reads the whole file at the path as it stands and decodes it; a missing file gives nothing.
std::optional<Pixmap> LoadPixmapFile(const std::string& path);

// Encodes the pixmap as an 8-bit PNG, RGBA when it has alpha and RGB otherwise, with the zlib
// compression level 0 (none, fastest) to 9 (smallest); levels outside that range are clamped. An empty
// pixmap gives no bytes.
std::vector<std::uint8_t> EncodePng(const Pixmap& pixmap, int compressionLevel);

// Writes EncodePng's bytes to the path, replacing the file; false when nothing could be written.
bool SavePixmapPng(const Pixmap& pixmap, const std::string& path, int compressionLevel);

} // namespace platform
