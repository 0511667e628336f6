#include "play/level_count.hpp"

#include "common/host_folders.hpp"
#include "platform/files.hpp"

#include <algorithm>
#include <string>

namespace {

// The extension is compared as written: "001.INI" is no level file.
bool IsLevelFile(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && name.compare(dot + 1, std::string::npos, "ini") == 0;
}

} // namespace

int CountNumberOfLevels() {
    const auto names = platform::ListFolder(HostFolders()->DataFolder() + "levels/");
    if (!names) {
        return 0;
    }
    return int(std::ranges::count_if(*names, IsLevelFile));
}
