/*
 * Fills a list of registered key lines from the text of a flat ini file and saves that list back.
 * The list decides what survives: text lines with an unregistered key leave no trace in it, and a
 * save writes just what it holds.
 */
#include "common/ini_line_file.hpp"

#include "common/file_helpers.hpp"
#include "common/ini_lines.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <memory>

void ccTakeIniValue(const platform::List<TIniLine>& lines, const std::string& text) {
    const std::string key = platform::AsciiUpper(ccIniFirstString(text));
    for (const std::shared_ptr<TIniLine>& line : lines.Elements()) {
        // The loop runs on after a match, so two registered lines of the same name both take the
        // value.
        if (line->Name == key) {
            line->Value = ccIniLastString(text);
        }
    }
}

bool ccSaveIniLines(const std::string& path, const platform::List<TIniLine>& lines, int& progress) {
    progress = 5007;
    platform::MemoryStream content(platform::TextEncoding::Utf8);
    for (const std::shared_ptr<TIniLine>& line : lines.Elements()) {
        progress = 5008;
        content.WriteLine(line->Name + "=" + line->Value);
    }
    progress = 5009;
    // Written beside the old file and renamed over it, so a failed write never leaves half a file.
    if (!platform::WriteFileSafely(path, content.Bytes(), vlFileSharingFor(path))) {
        return false;
    }
    progress = 5010;
    return true;
}
