/*
 * Reads a whole resource pack into memory. TPakFile::Create opens the file and ReadFromStream
 * checks magic and version, then hands over to the reader for that version; both readers pass each
 * item through ReadItemData and InflateExactly. The stream is read strictly forwards, so every
 * field and data block must be consumed in file order. Problems found on the way are thrown as
 * PakFault and leave ReadFromStream as a TRunTimeError.
 */
#include "pakfile/pakfile.hpp"

#include "common/errors.hpp"
#include "pakfile/pakconsts.hpp"
#include "pakfile/pakitem.hpp"
#include "platform/file_stream.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <zlib.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kInvalidPak = "Invalid pak file";
constexpr std::string_view kReadError = "Error reading from stream";

// Raised inside the reader and reported once, with the file's name, by ReadFromStream.
struct PakFault {
    std::string text;
    std::string detail;
};

[[noreturn]] void Fault(const std::string_view text, std::string detail = {}) {
    throw PakFault{std::string(text), std::move(detail)};
}

std::string FaultMessage(const PakFault& fault, const std::string& source) {
    std::string message = fault.text + ": " + source;
    if (!fault.detail.empty())
        message += " (" + fault.detail + ")";
    return message;
}

// A name field: one character per byte, without the padding and blanks around it.
std::string ReadName(platform::Stream& stream, const std::size_t width) {
    const std::vector<std::uint8_t> field = stream.ReadBytes(width);
    // Bytes up to 32 cover zero padding, control characters and the space. Only the ends are
    // trimmed; such bytes inside a name stay.
    const auto blank = [](const std::uint8_t byte) { return byte <= 32; };
    const auto first = std::find_if_not(field.begin(), field.end(), blank);
    // The backward search stops at first, so a field of nothing but blanks gives an empty name
    // instead of a reversed range.
    const auto last = std::find_if_not(field.rbegin(), std::make_reverse_iterator(first), blank).base();
    return platform::Latin1ToUtf8(std::string(first, last));
}

std::size_t BytesLeft(const platform::Stream& stream) {
    return std::size_t(std::max<std::int64_t>(0, stream.Size() - stream.Position()));
}

std::size_t RequireSize(const std::int32_t size, const std::string_view what) {
    // Checked before the conversion, which would turn -1 into an enormous unsigned size.
    if (size < 0)
        Fault(kInvalidPak, "negative " + std::string(what));
    return std::size_t(size);
}

// The content of one whole zlib stream that fills `packed` exactly and inflates to exactly `expected`
// bytes; nothing otherwise. The buffer grows only as far as the data really inflates, so a lying size
// costs no memory.
std::optional<std::vector<std::uint8_t>> InflateExactly(std::span<const std::uint8_t> packed,
                                                        const std::size_t expected) {
    // No input at all is accepted only for an item of size 0; there is no zlib stream to open
    // then.
    if (packed.empty())
        return expected == 0 ? std::optional(std::vector<std::uint8_t>()) : std::nullopt;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    zs.next_in = const_cast<Bytef*>(packed.data());
    zs.avail_in = uInt(packed.size());
    // For 10 expected bytes the limit is 11: an eleventh byte makes total_out differ from
    // expected, and the data is refused.
    const std::size_t limit = expected + 1; // one spare byte shows a stream that inflates too long
    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<std::uint8_t> out;
    int result = Z_OK;
    while (result == Z_OK) {
        // Grows only when the last round filled the buffer. For 200000 expected bytes the sizes
        // are 65536, 131072 and 200001. A buffer full at the limit ends the loop with Z_OK, which
        // counts as failure below.
        if (zs.total_out == out.size()) {
            if (out.size() == limit)
                break;
            out.resize(std::min(limit, std::max(out.size() * 2, kChunk)));
        }
        // Set anew each round because resize may have moved the buffer; total_out tells how much
        // is already written.
        zs.next_out = out.data() + zs.total_out;
        zs.avail_out = uInt(out.size() - zs.total_out);
        // Cut-off input cannot loop for ever: once inflate can make no progress it returns
        // Z_BUF_ERROR, which ends the loop.
        result = inflate(&zs, Z_NO_FLUSH);
    }
    // The stream must have reached its end mark, produced the stated size and left no input over,
    // so trailing bytes are refused too.
    const bool whole = result == Z_STREAM_END && zs.total_out == expected && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!whole)
        return std::nullopt;
    // Cuts off the spare byte and any unused room from the last growth.
    out.resize(expected);
    return out;
}

std::shared_ptr<TPakItem> ReadItemData(platform::Stream& stream, std::string name, const std::int32_t varType,
                                       const std::int32_t packedSize, const std::int32_t realSize) {
    const std::size_t packed = RequireSize(packedSize, "packed size of item '" + name + "'");
    const std::size_t real = RequireSize(realSize, "size of item '" + name + "'");
    const std::vector<std::uint8_t> bytes = stream.ReadBytes(packed);
    std::optional<std::vector<std::uint8_t>> data = InflateExactly(bytes, real);
    if (!data)
        Fault(kInvalidPak, "damaged data of item '" + name + "'");
    return std::make_shared<TPakItem>(std::move(name), varType, std::move(*data));
}

std::vector<std::shared_ptr<TPakItem>> ReadVersion1(platform::Stream& stream) {
    const std::size_t count = RequireSize(stream.ReadInt(), "item count");
    // Checked before reserve, so a false count cannot ask for huge memory. Each item takes at
    // least its 64-byte record: with 6400 bytes left, 100 items pass and 101 do not. Dividing also
    // avoids an overflowing product.
    if (count > BytesLeft(stream) / PAK_V1_RECORD_SIZE)
        Fault(kReadError, "item count past the end of the file");
    std::vector<std::shared_ptr<TPakItem>> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = ReadName(stream, PAK_V1_NAME_SIZE);
        const std::int32_t varType = stream.ReadInt();
        const std::int32_t packedSize = stream.ReadInt();
        const std::int32_t realSize = stream.ReadInt();
        // Consumes exactly this item's packed bytes, which leaves the stream at the next item's
        // name.
        items.push_back(ReadItemData(stream, std::move(name), varType, packedSize, realSize));
    }
    return items;
}

std::vector<TTableItem> ReadTable(platform::Stream& stream, const std::size_t count) {
    const std::size_t packed = RequireSize(stream.ReadInt(), "table size");
    const std::size_t real = RequireSize(stream.ReadInt(), "table size");
    const std::vector<std::uint8_t> bytes = stream.ReadBytes(packed);
    std::optional<std::vector<std::uint8_t>> table = InflateExactly(bytes, real);
    if (!table)
        Fault(kInvalidPak, "damaged item table");
    // Ten items need 2720 bytes; a table of 2719 holds only nine whole entries and is refused
    // before the entries are allocated. A longer table passes and its surplus is ignored.
    if (count > table->size() / TTableItem::ITEM_SIZE)
        Fault(kReadError, "item table too short for " + std::to_string(count) + " items");
    platform::MemoryStream tableStream(std::move(*table));
    std::vector<TTableItem> entries(count);
    for (TTableItem& entry : entries)
        entry.ReadFromStream(tableStream);
    return entries;
}

std::vector<std::shared_ptr<TPakItem>> ReadVersion1_1(platform::Stream& stream) {
    const std::size_t count = RequireSize(stream.ReadInt(), "item count");
    std::vector<std::shared_ptr<TPakItem>> items;
    // The whole table is read first, which leaves the stream at the first item's data. The entries
    // must then be taken in table order, each moving the stream on by its Size.
    for (TTableItem& entry : ReadTable(stream, count))
        items.push_back(
            ReadItemData(stream, std::move(entry.Name), entry.VarType, entry.Size, entry.RealSize));
    return items;
}

} // namespace

int TTableItem::ReadFromStream(platform::Stream& stream) {
    // Four integers of 4 bytes and a name of 256 make up the 272 bytes of ITEM_SIZE; a change here
    // must keep that sum, or later entries are read from the wrong place.
    Size = stream.ReadInt();
    Offset = stream.ReadInt();
    RealSize = stream.ReadInt();
    VarType = stream.ReadInt();
    Name = ReadName(stream, NAME_SIZE);
    return 0;
}

std::shared_ptr<TPakFile> TPakFile::Create(const std::string& path) {
    const std::unique_ptr<platform::FileStream> stream = platform::FileStream::Open(
        std::string(platform::kLittleEndianPrefix) + path, platform::OpenMode::Read);
    if (!stream)
        return nullptr;
    auto pak = std::make_shared<TPakFile>();
    // Damage leaves here as an exception, so a null result means only that the file did not open.
    pak->ReadFromStream(*stream, path);
    return pak;
}

int TPakFile::ReadFromStream(platform::Stream& stream, const std::string& source) {
    try {
        if (stream.ReadInt() != PAK_MAGIC)
            Fault(kInvalidPak);
        const std::int32_t version = stream.ReadInt();
        // Items is assigned only after a reader has returned, so a failed read leaves the earlier
        // items in place.
        if (version == PAK_VERSION_1)
            Items = ReadVersion1(stream);
        else if (version == PAK_VERSION_1_1)
            Items = ReadVersion1_1(stream);
        else
            Fault("Unsupported pakfile version " + PakVersionText(version));
    } catch (const PakFault& fault) {
        // The source name is known here and not in the readers. A message reads like "Invalid pak
        // file: x.pak (negative item count)".
        throw TRunTimeError(FaultMessage(fault, source));
    } catch (const platform::StreamError&) {
        throw TRunTimeError(FaultMessage(PakFault{std::string(kReadError), {}}, source));
    }
    return 0;
}
