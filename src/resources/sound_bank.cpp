/*
 * Loads sounds from one folder into a map and finds them by name in any letter case. SetPath has
 * to come before Load, which builds the file path from Path and Ext at the time of the call.
 */
#include "resources/sound_bank.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "platform/text.hpp"
#include "resources/bank_files.hpp"

int TSoundBank::SetPath(const std::string& folder) {
    Path = ccAddSlash(folder);
    return 0;
}

int TSoundBank::Load(const std::string& file, const float pitch, const float volume, const std::string& name,
                     const int flags) {
    auto record = TGameSound::Create(vlBankFilePath(Path, file, Ext), flags);
    record->pitch = pitch;
    record->volume = volume;
    if (!name.empty()) {
        record->name = platform::AsciiUpper(name);
    }
    // Find searches for an upper-case key, so a sound filed under its own name is found only if
    // that name is upper case.
    Insert(record->name, record);
    return 0;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const std::string& name) const {
    const std::string key = platform::AsciiUpper(name);
    std::shared_ptr<TGameSound> record = Map::Find(key);
    if (!record && ShowErrors() != 0) {
        ccRunTimeError("Sound '" + key + "' was not found in the SoundBank", 1);
        ccEndProgram();
    }
    return record;
}
