#pragma once

#include <string>

// Level files are known by their numbered names ("007.ini" in the levels folder): these helpers take a
// level's name from its path and find the file of the level that follows.

// The file name without folder and extension ("levels/007.ini" gives "007"); a name without "." is
// whole.
std::string vlLevelName(const std::string& path);

// The level number the name forms ("007" gives 7); a name that does not start with a digit gives 0.
int vlLevelNumber(const std::string& path);

// The path of the level after the one at currentPath: prefix + its number padded to three digits + "." +
// extension, when that file exists and the current number lies in 1 .. maxLevel - 1; otherwise prefix +
// defaultName + "." + extension.
std::string vlGetNextLevelFileName(const std::string& currentPath, const std::string& prefix,
                                   const std::string& extension, int maxLevel,
                                   const std::string& defaultName);
