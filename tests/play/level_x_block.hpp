#pragma once

#include <string>

// The block of numbers that follows a level file's grid, as the level tests' files give it.
inline const std::string kXBlock = "X\r\n150000\r\n95000\r\n8000\r\n10000\r\n38\r\n27\r\n0\r\n2\r\n4\r\n";
