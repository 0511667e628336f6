#pragma once

#include "common/ini_line.hpp"
#include "platform/containers.hpp"

#include <string>

// A flat key and value file whose keys are registered in advance with their defaults; it loads from a
// loose file or from the resource name space and writes every registered key back.
class VLIniFile : public platform::List<TIniLine> {
public:
    // Registers the key, upper-cased, with its default value. Returns 0.
    int Add(const std::string& key, const std::string& value);
    // Writes FileName + ".ini" anew as UTF-8: one line "KEY=value" for each registered key, in the order of
    // registration. A file that cannot be written is fatal. Returns 0.
    int Save() const;
    // Gives every registered line the value its key has in FileName + ".ini", read as a loose file (from-pack
    // flag 0) or from the resource name space; keys the file lacks keep their values. A missing file is
    // fatal. Saves afterwards when the save flag is not 0. Returns 0.
    int Load(int saveFlag, int fromPack);

    std::string FileName; // the path without ".ini"
};
