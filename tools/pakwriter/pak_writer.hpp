#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// The data build's resource-pack writer: the exact inverse of the game's pack reader. Output is
// reproducible: items in byte order of their names, each compressed at one fixed zlib level.
namespace pakwriter {

// A pack that cannot be written as asked; its text is the message for the data builder.
class PakWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PakVersion {
    V1,         // each item's name (52 bytes at most) stands before its data
    Compressed, // one compressed table of 256-byte names, then the items' data in table order
};

// One file to store: the item name it gets and where its bytes come from.
struct PakSource {
    std::string name;
    std::string path;
};

struct PakEntry {
    std::string name;
    std::vector<std::uint8_t> data;
};

// Every file below the folder, named by its path relative to the folder with "/" between folder names,
// lower-cased. An unlistable folder is an error.
std::vector<PakSource> ListPakFolder(const std::string& folder);

// Reads every source's bytes.
std::vector<PakEntry> ReadPakSources(const std::vector<PakSource>& sources);

// The whole pack file. Refuses an empty name, a name the reader would not give back (a character
// outside Latin-1, blanks or control characters at either end, longer than the version's name field),
// two names that differ only in case, and sizes past the format's 32-bit fields.
std::vector<std::uint8_t> BuildPak(std::vector<PakEntry> entries, PakVersion version);

// The command line:
//   pakwriter [--version 1|compressed] --out FILE (--folder DIR | NAME=PATH ...)
// Returns the exit status: 0 when the pack was written, 1 with a message on `err` otherwise.
int RunPakWriter(const std::vector<std::string>& args, std::ostream& err);

} // namespace pakwriter
