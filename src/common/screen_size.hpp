#pragma once

#include "platform/logical_screen.hpp"

// The logical screen that everything is laid out on, and its halves.
inline constexpr int ScreenWidth = platform::kLogicalWidth;
inline constexpr int ScreenHeight = platform::kLogicalHeight;
inline constexpr int ScreenWidth2 = ScreenWidth / 2;
inline constexpr int ScreenHeight2 = ScreenHeight / 2;
