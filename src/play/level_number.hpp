#pragma once

#include <string>

// The number of a level file: its name without folder and extension read as a decimal number ("007.ini" in
// the levels folder is level 7); 0 when the name does not start with a number.
int LevelFileNumber(const std::string& path);
