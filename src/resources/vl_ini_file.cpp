/*
 * Keeps a list of named settings in step with an ini file. Add comes before Load, because Load
 * only overwrites the values of names already in the list and passes over other lines. Save writes
 * the whole list in its order, so a Load with saveFlag set also writes out names the file lacked
 * and drops the unknown ones.
 */
#include "resources/vl_ini_file.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/game_values.hpp"
#include "common/strings.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"
#include "resources/resource_opener.hpp"
#include "resources/text_decoding.hpp"

#include <memory>

namespace {

std::unique_ptr<platform::Stream> OpenIni(const std::string& path, const int fromPack) {
    if (fromPack == 0) {
        return ccLoadFile(path);
    }
    std::unique_ptr<platform::Stream> stream = vlOpenResource(path);
    if (!stream) {
        ccRunTimeError("Could not read file '" + path + "'", 1);
        ccEndProgram();
    }
    return stream;
}

} // namespace

int VLIniFile::Add(const std::string& key, const std::string& value) {
    // Upper-cased as in Load, so "Volume=3" in the file reaches a line added as "volume". A
    // repeated key gives a second line, and Load sets both.
    platform::List<TIniLine>::Add(std::make_shared<TIniLine>(TIniLine{platform::AsciiUpper(key), value}));
    return 0;
}

int VLIniFile::Save() const {
    const std::string path = vlUseUtf8() + FileName + ".ini";
    DebugInt = 5007;
    platform::MemoryStream content(platform::TextEncoding::Utf8);
    for (const std::shared_ptr<TIniLine>& line : Elements()) {
        DebugInt = 5008;
        content.WriteLine(line->Name + "=" + line->Value);
    }
    DebugInt = 5009;
    // Written beside the old file and renamed over it, so a failed write never leaves half a file.
    const std::string plainPath = platform::ParseStreamName(path).path;
    // The stream name carries the prefix from vlUseUtf8(), so the file functions get the plain
    // path parsed out of it.
    if (!platform::WriteFileSafely(plainPath, content.Bytes(), vlFileSharingFor(plainPath))) {
        ccRunTimeError("Failed to save file " + path, 1);
    }
    DebugInt = 5010;
    return 0;
}

int VLIniFile::Load(const int saveFlag, const int fromPack) {
    const std::string path = FileName + ".ini";
    DebugInt = 5002;
    const std::unique_ptr<platform::Stream> stream = OpenIni(path, fromPack);
    DebugInt = 5013;
    // The file is written as UTF-8 without a mark, so such a text reads back as UTF-8.
    for (const std::string& text :
         ccSplitStringIntoLines(vlReadWholeText(*stream, TUnmarkedText::Utf8WhenValid))) {
        DebugInt = 5004;
        const std::string key = platform::AsciiUpper(ccFirstStringToSub(text, "="));
        const std::string value = ccLastStringToSub(text, "=");
        // No break after a match: lines sharing the name all get the value, and when the file
        // repeats a key, its last line wins.
        for (const std::shared_ptr<TIniLine>& line : Elements()) {
            if (line->Name == key) {
                line->Value = value;
            }
        }
    }
    DebugInt = 5006;
    if (saveFlag != 0) {
        Save();
    }
    return 0;
}
