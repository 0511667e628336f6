#pragma once

#include <string>
#include <vector>

namespace data_test {

// How far along a listed file is: shipped now, made by work not yet in, or loaded only when present.
enum class EntryStatus { Shipped, StillToCome, Optional };

// One file the game loads: its kind ("picture", "font", ...), its path below the application folder
// (or "data/resources/data.pak:NAME" for an item of the resource pack) and the kind's detail, if any.
struct ManifestEntry {
    std::string kind;
    std::string path;
    std::string detail;
    EntryStatus status = EntryStatus::Shipped;
    int line = 0;

    bool InPack() const;
    // The item's name inside the resource pack; "" for a loose file.
    std::string PackItemName() const;
};

struct TuningKey {
    std::string section; // "int", "float" or "string"
    std::string key;
};

// The data manifest: every file the game loads and the names it asks for inside them.
struct DataManifest {
    std::vector<ManifestEntry> files;
    std::vector<std::vector<std::string>> sameSize;
    std::vector<std::string> imageNames;
    std::vector<std::string> textKeys;
    std::vector<TuningKey> tuningKeys;

    const ManifestEntry* Find(const std::string& path) const;
};

// Throws std::runtime_error naming the line of anything it does not understand: an unknown section or
// kind, a line outside a section, a file listed twice.
DataManifest ParseManifest(const std::string& text);

} // namespace data_test
