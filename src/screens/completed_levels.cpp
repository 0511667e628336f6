/*
 * Loads, queries and updates a list of level marks kept in an ini file. Each update reads the file
 * anew, changes the list in memory and writes it whole, so a TIniFile that a caller loaded earlier
 * does not see it. Loading may itself write, to create the file or to bring its lines into the
 * form that TextOf gives.
 */
#include "screens/completed_levels.hpp"

#include "common/file_helpers.hpp"
#include "common/ini_lines.hpp"
#include "platform/text.hpp"
#include "screens/level_file_name.hpp"
#include "shell/ini_file.hpp"

#include <vector>

namespace {

std::vector<std::string> TextOf(const TIniFile& file) {
    std::vector<std::string> lines;
    for (const std::shared_ptr<TIniLine>& line : file.Elements()) {
        lines.push_back(ccIniLine(line->Name, line->Value));
    }
    return lines;
}

// The write is safe (whole or not at all); a failure leaves the old file and only costs check marks.
void Write(const TIniFile& file) {
    vlWriteIniFileLines(file.FileName + ".ini", TextOf(file));
}

} // namespace

std::unique_ptr<TIniFile> vlCreateCompletedIniFileObject(const std::string& path) {
    auto file = std::make_unique<TIniFile>();
    file->FileName = path;
    const std::string fileName = path + ".ini";
    const auto lines = vlReadIniFileLines(fileName);
    if (!lines) {
        // A file that is there but cannot be read keeps its lines for a later run.
        if (ccFileExists(fileName) == 0) {
            Write(*file);
        }
        return file;
    }
    for (const std::string& line : *lines) {
        file->Add(ccIniFirstString(line), ccIniLastString(line));
    }
    // Lines that come back unchanged from splitting and joining need no write; a single differing
    // line has the whole file rewritten.
    if (TextOf(*file) != *lines) {
        Write(*file);
    }
    return file;
}

int vlIsLevelCompleted(const TIniFile& file, const std::string& levelName) {
    const std::string key = platform::AsciiUpper(levelName);
    for (const std::shared_ptr<TIniLine>& line : file.Elements()) {
        if (line->Name == key) {
            // The first match answers even when its value is not "1", so a later duplicate cannot
            // change the result.
            return line->Value == "1" ? 1 : 0;
        }
    }
    return 0;
}

int vlAddLevelAsCompleted(const std::string& iniPath, const std::string& levelPath,
                          const std::string& value) {
    // Upper-cased as in vlIsLevelCompleted, which would not find the key otherwise.
    const std::string key = platform::AsciiUpper(vlLevelName(levelPath));
    const std::unique_ptr<TIniFile> file = vlCreateCompletedIniFileObject(iniPath);
    for (const std::shared_ptr<TIniLine>& line : file->Elements()) {
        if (line->Name != key) {
            continue;
        }
        if (line->Value != value) {
            // Leaves before Write, so the file stays as loading left it.
            return 0;
        }
        file->Remove(line);
    }
    file->Add(key, value);
    Write(*file);
    return 0;
}
