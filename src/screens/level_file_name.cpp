/*
 * Takes level paths apart as plain text and builds the next one; the disk is asked only whether
 * the next level's file exists.
 */
#include "screens/level_file_name.hpp"

#include "common/file_helpers.hpp"
#include "common/numbers.hpp"
#include "common/strings.hpp"
#include "play/level_number.hpp"

std::string vlLevelName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last dot cuts, so "a.b.ini" gives "a.b".
    return name.substr(0, name.find_last_of('.'));
}

int vlLevelNumber(const std::string& path) {
    return LevelFileNumber(path);
}

std::string vlGetNextLevelFileName(const std::string& currentPath, const std::string& prefix,
                                   const std::string& extension, const int maxLevel,
                                   const std::string& defaultName) {
    const std::string fallback = prefix + defaultName + "." + extension;
    const int number = vlLevelNumber(currentPath);
    // With maxLevel 100, "levels/007.ini" goes on to try 008, while level 100 or a name without a
    // number takes the fallback.
    if (number <= 0 || number >= maxLevel) {
        return fallback;
    }
    const std::string candidate = prefix + ccPadWithZeros(std::to_string(number + 1), 3) + "." + extension;
    return ccFileExists(candidate) != 0 ? candidate : fallback;
}
