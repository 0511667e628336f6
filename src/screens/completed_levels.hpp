#pragma once

#include <memory>
#include <string>

class TIniFile;

// A player's completed-levels file: "KEY=value" lines with a level's upper-cased name as key and "1" for
// completed. Lines keep their order and the first line of a key decides. The file only holds check marks,
// so a failure to write it is ignored, and it is rewritten only when its text would change.

// Reads path + ".ini" into a new file object whose FileName is path; every line is kept, a line without
// "=" being all key. A missing file is created empty; a file that cannot be read is left alone.
std::unique_ptr<TIniFile> vlCreateCompletedIniFileObject(const std::string& path);

// 1 when the first line keyed by the level's upper-cased name holds exactly "1", else 0.
int vlIsLevelCompleted(const TIniFile& file, const std::string& levelName);

// Records the level of levelPath with the value at the end of the file, dropping the lines that already
// hold that value; a level recorded with another value keeps it. Returns 0.
int vlAddLevelAsCompleted(const std::string& iniPath, const std::string& levelPath, const std::string& value);
