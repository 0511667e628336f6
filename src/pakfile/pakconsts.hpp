#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The resource-pack format, shared by the game's reader and the data build's writer. Integers are 32-bit
// signed little-endian; item data and compressed tables are zlib streams.

constexpr std::int32_t PAK_MAGIC = 0x4B415021; // the bytes "!PAK"
constexpr std::int32_t PAK_VERSION_1 = 1;
// Items behind one compressed table of fixed-width entries.
constexpr std::int32_t PAK_VERSION_1_1 = 0x00010001;

// Magic, version and item count.
constexpr std::size_t PAK_HEADER_SIZE = 12;
// Version 1: each item's name, type, packed size and real size stand right before its data.
constexpr std::size_t PAK_V1_NAME_SIZE = 52;
constexpr std::size_t PAK_V1_RECORD_SIZE = PAK_V1_NAME_SIZE + 12;

// Item type codes; informational, since every accessor decodes whatever it is asked for.
enum TPakItemType : int {
    PAK_TYPE_BINARY = 0,
    PAK_TYPE_TEXT = 1,
    PAK_TYPE_IMAGE = 2,
    PAK_TYPE_FONT = 3,
    PAK_TYPE_SOUND = 4,
};

// The type code of an item from the extension of its name (the text after the last "."), in any case.
int PakItemTypeFor(std::string_view name);

// The version as the player's error message tells it: the low 16 bits, ".", the high 16 bits ("1.1").
std::string PakVersionText(std::int32_t version);
