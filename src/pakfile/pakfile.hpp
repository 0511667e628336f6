#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPakItem;

namespace platform {
class Stream;
} // namespace platform

// One entry of a version-1.1 pack's compressed table: the sizes, type and name of one item.
class TTableItem {
public:
    static constexpr std::size_t NAME_SIZE = 256;
    static constexpr std::size_t ITEM_SIZE = 272;

    // Reads one ITEM_SIZE-byte entry; the name loses its padding and surrounding blanks.
    int ReadFromStream(platform::Stream& stream);

    std::int32_t Size = 0;   // compressed bytes of the item's data
    std::int32_t Offset = 0; // never consulted: the data follows the table in table order
    std::int32_t RealSize = 0;
    std::int32_t VarType = 0;
    std::string Name;
};

// One resource pack, every item decompressed into memory when it is read.
//
// A pack is checked as it is read: the magic number, the version, every count and size against what the
// file holds, and every zlib stream, which must inflate to exactly its stated size. A damaged or cut-off
// pack is a fatal TRunTimeError naming the file, never a partly read pack.
class TPakFile {
public:
    // Null when the file cannot be opened.
    static std::shared_ptr<TPakFile> Create(const std::string& path);

    // Reads a whole pack from the stream's position and replaces Items; `source` names the pack in errors.
    int ReadFromStream(platform::Stream& stream, const std::string& source);

    std::vector<std::shared_ptr<TPakItem>> Items; // in file order, duplicates kept
};
