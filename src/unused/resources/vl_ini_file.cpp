/*
 * Loads and saves a fixed set of keys. Add must register each key before Load, because Load only
 * fills in lines that are already in the list. Save writes that same list back.
 */
#include "unused/resources/vl_ini_file.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/ini_line_file.hpp"
#include "common/progress_code.hpp"
#include "common/strings.hpp"
#include "platform/error_text.hpp"
#include "platform/stream.hpp"
#include "platform/text.hpp"
#include "resources/resource_opener.hpp"
#include "resources/text_decoding.hpp"

#include <memory>

int VLIniFile::Add(const std::string& key, const std::string& value) {
    // The base class is named because this Add hides the one that takes a line.
    platform::List<TIniLine>::Add(std::make_shared<TIniLine>(TIniLine{platform::AsciiUpper(key), value}));
    return 0;
}

int VLIniFile::Save() const {
    // Parsing takes the encoding prefix off again and leaves the bare path for saving.
    const std::string path = platform::ParseStreamName(vlUseUtf8() + FileName + ".ini").path;
    if (!ccSaveIniLines(path, *this, DebugInt())) {
        ccRunTimeError("Failed to save file " + path + ": " + platform::LastErrorText(), 1);
    }
    return 0;
}

int VLIniFile::Load(const int saveFlag, const int fromPack) {
    const std::string path = FileName + ".ini";
    DebugInt() = 5002;
    const std::unique_ptr<platform::Stream> stream = vlOpenDataFile(path, path, fromPack);
    DebugInt() = 5013;
    // The file is written as UTF-8 without a mark, so such a text reads back as UTF-8.
    for (const std::string& text :
         ccSplitStringIntoLines(vlReadWholeText(*stream, TUnmarkedText::Utf8WhenValid))) {
        DebugInt() = 5004;
        ccTakeIniValue(*this, text);
    }
    DebugInt() = 5006;
    if (saveFlag != 0) {
        // Saving at once adds registered keys the file lacked, with their current values, and
        // drops lines whose keys are not registered.
        Save();
    }
    return 0;
}
