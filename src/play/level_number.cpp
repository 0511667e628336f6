/*
 * Cuts the folder off first, so a dot in a folder's name cannot be taken for the extension's.
 */
#include "play/level_number.hpp"

#include "common/numbers.hpp"

int LevelFileNumber(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return ccDecimalTextToInt(name);
}
