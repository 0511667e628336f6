#pragma once

#include "platform/logical_screen.hpp"

#include <string>
#include <string_view>

// The logical screen that everything is laid out on, and its halves.
inline constexpr int ScreenWidth = platform::kLogicalWidth;
inline constexpr int ScreenHeight = platform::kLogicalHeight;
inline constexpr int ScreenWidth2 = ScreenWidth / 2;
inline constexpr int ScreenHeight2 = ScreenHeight / 2;

// The step of the current logic tick: 1.0 for a whole tick, the remaining fraction for the last tick of
// a pass. Counters, animations and movements advance by it; only the scheduler writes it.
extern float Delta;

// The progress code of start-up and of the settings-file writer, put in front of a fatal error's text
// while it is not 0.
extern int DebugInt;

// The resource folder (DataPrefix + "data/resources/"), home of the resource packs, "imdb.ini" and
// "globals.ini"; empty until start-up sets it, before any data file is read.
extern std::string ResourcesPath;

// The number of level files, counted once at start-up; levels are numbered 1 .. gameNumLevels.
extern int gameNumLevels;

// The game's version as the title screen shows it and every profile file records it.
inline constexpr std::string_view GAME_VERSION = "1.04";
