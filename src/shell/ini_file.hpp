#pragma once

#include "common/ini_line.hpp"
#include "platform/containers.hpp"

#include <string>

// A flat settings file (settings, config, completed levels) whose keys are registered in advance with the
// values that stand when the file lacks them; it is always written whole, in the order of registration.
class TIniFile : public platform::List<TIniLine> {
public:
    // Registers the key, upper-cased, with its value as it stands; a key already registered is not looked
    // for. Returns 0.
    int Add(const std::string& name, const std::string& value);
    // Gives each registered line the value of the last file line with its key, then saves. A line without
    // "=" or holding a zero byte counts as absent. A missing or unreadable file leaves the registered
    // values; only the save can fail. Returns 0.
    int Load();
    // Writes FileName + ".ini" anew as UTF-8, one "NAME=Value" line each, written whole or not at all with
    // the sharing of its folder. A failure throws TRunTimeError "Failed to save the file: " + the path and
    // the system's reason after ": ", with DebugInt at the code of the step that failed. Returns 0.
    int Save() const;

    std::string FileName; // the path without ".ini"
};
