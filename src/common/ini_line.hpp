#pragma once

#include <string>

// One key and value line of a flat ini file; the key is kept upper-cased.
struct TIniLine {
    std::string Name;
    std::string Value;
};
