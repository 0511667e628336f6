#pragma once

#include <string_view>

// The game's version as the title screen shows it and every profile file records it.
inline constexpr std::string_view GAME_VERSION = "1.04";
