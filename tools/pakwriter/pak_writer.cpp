/*
 * Builds a pack from a folder or from NAME=PATH pairs. RunPakWriter parses the arguments, reads
 * every source into memory, builds the pack as bytes and writes the file last, so a bad item is
 * reported before the output is touched. PackItems prepares the items for both layouts:
 * BuildVersion1 puts each item's header right before its data, while BuildVersion1_1 gathers the
 * headers in one compressed table ahead of all the data. The checks along the way throw
 * PakWriteError, which RunPakWriter turns into a message and exit code 1.
 */
#include "pak_writer.hpp"

#include "pakfile/pakconsts.hpp"
#include "pakfile/pakfile.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

namespace pakwriter {

namespace {

// Fixed so that the same files always give the same pack.
constexpr int kCompressionLevel = Z_BEST_COMPRESSION;

constexpr char kUsage[] =
    "usage: pakwriter [--version 1|compressed] --out FILE (--folder DIR | NAME=PATH ...)";

// Pack sizes are signed 32-bit numbers, and a plain cast of a larger value would store a wrong
// one. The second argument names the culprit in the message.
std::int32_t FitInt32(const std::size_t value, const std::string& what) {
    if (value > std::size_t(std::numeric_limits<std::int32_t>::max()))
        throw PakWriteError(what + " is too large for a pack");
    return std::int32_t(value);
}

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& data, const std::string& what) {
    // compressBound gives the most the data can need, so the buffer is large enough. compress2
    // takes packedSize as the room available and changes it to the length used, hence the resize
    // afterwards.
    uLongf packedSize = compressBound(uLong(data.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, data.data(), uLong(data.size()), kCompressionLevel) != Z_OK)
        throw PakWriteError("cannot compress " + what);
    packed.resize(packedSize);
    return packed;
}

// The name as the reader's fixed field holds it: Latin-1 bytes padded with zero bytes.
std::vector<std::uint8_t> NameField(const std::string& name, const std::size_t width) {
    const std::string quoted = "item name '" + name + "'";
    // Must come before front() and back() below, which need at least one character.
    if (name.empty())
        throw PakWriteError("an item name is empty");
    // Converted before the length is measured, because the field counts stored bytes: an accented
    // letter may take two bytes in UTF-8 but takes one in Latin-1.
    const std::optional<std::string> latin1 = platform::Utf8ToLatin1(name);
    if (!latin1)
        throw PakWriteError(quoted + " holds a character outside Latin-1");
    // The reader trims blanks and control characters off both ends, so such a name would come back changed.
    if (std::uint8_t(latin1->front()) <= 32 || std::uint8_t(latin1->back()) <= 32)
        throw PakWriteError(quoted + " begins or ends with a blank or a control character");
    if (latin1->size() > width)
        throw PakWriteError(quoted + " is longer than the " + std::to_string(width) +
                            " characters of this pack version's name field");
    std::vector<std::uint8_t> field(latin1->begin(), latin1->end());
    // A name exactly as long as the field gets no zero byte after it.
    field.resize(width, 0);
    return field;
}

// Only ASCII letters are folded: "A.txt" and "a.txt" clash, but names differing in the case of an
// accented letter do not.
void CheckDistinct(const std::vector<PakEntry>& entries) {
    std::set<std::string> keys;
    for (const PakEntry& entry : entries)
        if (!keys.insert(platform::AsciiLower(entry.name)).second)
            throw PakWriteError("two items are named '" + entry.name + "' when case is ignored");
}

// One item ready to store.
struct PackedItem {
    std::vector<std::uint8_t> nameField;
    std::int32_t varType;
    // The size before compression. The packed size is not kept separately but taken from data when
    // the headers are written.
    std::int32_t realSize;
    std::vector<std::uint8_t> data;
};

std::vector<PackedItem> PackItems(std::vector<PakEntry> entries, const std::size_t nameWidth) {
    // Sorting makes the pack independent of the order in which the folder was listed or the
    // arguments were given.
    std::sort(entries.begin(), entries.end(),
              [](const PakEntry& a, const PakEntry& b) { return a.name < b.name; });
    CheckDistinct(entries);
    std::vector<PackedItem> items;
    for (const PakEntry& entry : entries) {
        const std::string what = "item '" + entry.name + "'";
        items.push_back({NameField(entry.name, nameWidth), PakItemTypeFor(entry.name),
                         FitInt32(entry.data.size(), what), Compress(entry.data, what)});
        // Called for its check alone. Compression can make data slightly larger, and the builders
        // cast this size without testing it again.
        FitInt32(items.back().data.size(), what);
    }
    return items;
}

void WriteHeader(platform::Stream& out, const std::int32_t version, const std::size_t count) {
    out.WriteInt(PAK_MAGIC);
    out.WriteInt(version);
    out.WriteInt(FitInt32(count, "the item count"));
}

std::vector<std::uint8_t> BuildVersion1(const std::vector<PackedItem>& items) {
    platform::MemoryStream out;
    WriteHeader(out, PAK_VERSION_1, items.size());
    // The packed size stands before the data, so a reader can tell where the next item begins. The
    // field order differs from the one in BuildTable.
    for (const PackedItem& item : items) {
        out.WriteBytes(item.nameField);
        out.WriteInt(item.varType);
        out.WriteInt(std::int32_t(item.data.size()));
        out.WriteInt(item.realSize);
        out.WriteBytes(item.data);
    }
    return out.Bytes();
}

// Offset: where the item's data starts, counted from the end of the table (the reader never looks).
std::vector<std::uint8_t> BuildTable(const std::vector<PackedItem>& items) {
    platform::MemoryStream table;
    // Items of 10, 20 and 5 packed bytes get the offsets 0, 10 and 30.
    std::size_t offset = 0;
    for (const PackedItem& item : items) {
        table.WriteInt(std::int32_t(item.data.size()));
        table.WriteInt(FitInt32(offset, "the pack"));
        table.WriteInt(item.realSize);
        table.WriteInt(item.varType);
        table.WriteBytes(item.nameField);
        offset += item.data.size();
    }
    // The loop checks each offset before adding the item's size, so the total after the last item
    // needs a check of its own.
    FitInt32(offset, "the pack");
    return table.Bytes();
}

std::vector<std::uint8_t> BuildVersion1_1(const std::vector<PackedItem>& items) {
    // The table is built and compressed first because both of its sizes are written ahead of it.
    const std::vector<std::uint8_t> table = BuildTable(items);
    const std::vector<std::uint8_t> packedTable = Compress(table, "the item table");
    platform::MemoryStream out;
    WriteHeader(out, PAK_VERSION_1_1, items.size());
    out.WriteInt(FitInt32(packedTable.size(), "the item table"));
    out.WriteInt(FitInt32(table.size(), "the item table"));
    out.WriteBytes(packedTable);
    // The data must follow in the table's order, or the offsets would point at the wrong items.
    for (const PackedItem& item : items)
        out.WriteBytes(item.data);
    return out.Bytes();
}

void CollectFolder(const std::string& folder, const std::string& prefix, std::set<std::string>& visited,
                   std::vector<PakSource>& sources) {
    // Stops endless recursion when a link leads back to a folder already entered, and lists a
    // folder reached by two ways only once. A folder without a canonical path is remembered by the
    // path given.
    if (!visited.insert(platform::CanonicalPath(folder).value_or(folder)).second)
        return;
    const std::optional<std::vector<std::string>> names = platform::ListFolder(folder);
    if (!names)
        throw PakWriteError("cannot list the folder " + folder);
    for (const std::string& name : *names) {
        const std::string path = folder + "/" + name;
        // A file Sounds/Click.wav is stored as "sounds/click.wav", while its path keeps the case
        // needed to open it. Entries that are neither folder nor file are skipped.
        const platform::FileType type = platform::GetFileType(path);
        if (type == platform::FileType::Folder)
            CollectFolder(path, prefix + name + "/", visited, sources);
        else if (type == platform::FileType::File)
            sources.push_back({platform::AsciiLower(prefix + name), path});
    }
}

// The pack must not swallow an older copy of itself lying in the folder it is made from.
void DropOutput(std::vector<PakSource>& sources, const std::string& out) {
    const std::optional<std::string> target = platform::CanonicalPath(out);
    if (!target)
        return;
    // Canonical paths match even when the two were spelled differently. A source that has none
    // compares unequal to the target and stays in the list.
    std::erase_if(sources,
                  [&](const PakSource& source) { return platform::CanonicalPath(source.path) == target; });
}

// What the command line asks for.
struct Request {
    PakVersion version = PakVersion::Compressed;
    std::string out;
    std::string folder;
    std::vector<PakSource> files;
};

// Moves `at` on to the value, so the loop in ParseArgs does not read it again as an argument. The
// value is taken as it stands, even if it starts with "--".
std::string OptionValue(const std::vector<std::string>& args, std::size_t& at) {
    if (at + 1 >= args.size())
        throw PakWriteError(args[at] + " needs a value\n" + kUsage);
    return args[++at];
}

PakVersion ParseVersion(const std::string& text) {
    if (text == "1")
        return PakVersion::V1;
    if (text == "compressed")
        return PakVersion::Compressed;
    throw PakWriteError("unknown pack version '" + text + "' (1 or compressed)");
}

Request ParseArgs(const std::vector<std::string>& args) {
    Request request;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        // Splits at the first equals sign: "a=b=c" means the name "a" and the path "b=c".
        const std::size_t equals = arg.find('=');
        if (arg == "--version")
            request.version = ParseVersion(OptionValue(args, at));
        else if (arg == "--out")
            request.out = OptionValue(args, at);
        else if (arg == "--folder")
            request.folder = OptionValue(args, at);
        else if (!arg.starts_with("--") && equals != std::string::npos)
            request.files.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
        else
            throw PakWriteError("unknown argument '" + arg + "'\n" + kUsage);
    }
    if (request.out.empty())
        throw PakWriteError(std::string("no output file given\n") + kUsage);
    // The two are equal when both are missing or both are given, and either case is an error.
    if (request.folder.empty() == request.files.empty())
        throw PakWriteError(std::string("give either a folder or NAME=PATH files\n") + kUsage);
    return request;
}

} // namespace

std::vector<PakSource> ListPakFolder(const std::string& folder) {
    std::vector<PakSource> sources;
    std::set<std::string> visited;
    // Without this "data/" would give paths such as "data//x". A lone "/" is kept, since removing
    // it would leave an empty path.
    const std::string root =
        folder.ends_with('/') && folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
    CollectFolder(root, "", visited, sources);
    return sources;
}

std::vector<PakEntry> ReadPakSources(const std::vector<PakSource>& sources) {
    std::vector<PakEntry> entries;
    for (const PakSource& source : sources) {
        std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(source.path);
        if (!bytes)
            throw PakWriteError("cannot read " + source.path);
        // Moves the bytes, so a large file is not held twice.
        entries.push_back({source.name, std::move(*bytes)});
    }
    return entries;
}

// The versions differ in layout and in the width of the name field, which is why the names are
// checked against the version chosen.
std::vector<std::uint8_t> BuildPak(std::vector<PakEntry> entries, const PakVersion version) {
    if (version == PakVersion::V1)
        return BuildVersion1(PackItems(std::move(entries), PAK_V1_NAME_SIZE));
    return BuildVersion1_1(PackItems(std::move(entries), TTableItem::NAME_SIZE));
}

int RunPakWriter(const std::vector<std::string>& args, std::ostream& err) {
    try {
        const Request request = ParseArgs(args);
        std::vector<PakSource> sources = request.files;
        if (!request.folder.empty()) {
            sources = ListPakFolder(request.folder);
            // Only a folder listing is filtered. A file named on the command line stays even if it
            // is the output, and its old contents are read before the new pack replaces it.
            DropOutput(sources, request.out);
        }
        const std::vector<std::uint8_t> pak = BuildPak(ReadPakSources(sources), request.version);
        if (!platform::WriteFileSafely(request.out, pak))
            throw PakWriteError("cannot write " + request.out);
        return 0;
    } catch (const PakWriteError& error) {
        err << "pakwriter: " << error.what() << "\n";
        return 1;
    }
}

} // namespace pakwriter
