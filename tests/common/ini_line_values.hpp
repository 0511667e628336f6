#pragma once

#include "common/ini_line.hpp"
#include "platform/containers.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The key and value of each registered line of an ini file, in order.
using IniLineValues = std::vector<std::pair<std::string, std::string>>;

inline IniLineValues IniLineValuesOf(const platform::List<TIniLine>& lines) {
    IniLineValues values;
    for (const std::shared_ptr<TIniLine>& line : lines.Elements()) {
        values.emplace_back(line->Name, line->Value);
    }
    return values;
}
