#pragma once

#include <memory>
#include <string>

namespace platform {
class Image;
}

// The level list's thumbnail of a level: the level file read into a scratch board, its walls and the
// front lines of its marble wall drawn small into a new 121 x 92 picture. `size` becomes the number of
// cells of the level grid, and the level's award requirements are appended to levelData. It draws into the
// back buffer and clears it before and after, so it runs from logic, never inside a frame. The list's
// index of the level is not needed.
std::shared_ptr<platform::Image> CreateLevelImage(const std::string& path, int& size, int index);
