#pragma once

#include "platform/containers.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The table of every text the player is shown, looked up by upper-case key; read from "gametext.txt".
class VLGameText {
public:
    using Lines = std::vector<std::string>;

    // A new table read with Read.
    static std::unique_ptr<VLGameText> Create(const std::string& fileName, int fromPack);

    // Empties the table and reads it from HostFolders()->TextFolder() + the name (from-pack flag 0) or from
    // the resource name space's item of that name. A file or item that cannot be read and a block that does
    // not start with the "[TEXT]" header are fatal. Returns 0.
    int Read(const std::string& fileName, int fromPack);
    // The lines of the key, upper-cased; none for a missing key.
    Lines Find(const std::string& key) const;
    // The lines of the key joined with CR LF; "" for a missing key.
    std::string FindString(const std::string& key) const;

private:
    platform::OrderedMap<std::string, Lines> texts_;
    // FindString's answers by the key as asked: screens ask for the same texts every frame.
    mutable std::unordered_map<std::string, std::string> joined_;
};

// The live text table; start-up makes it, and the debug reload replaces it.
std::unique_ptr<VLGameText>& GameText();

// The live table's text of the key; "" where the table or the key is missing.
std::string vlGameText(const std::string& key);
