#pragma once

#include "ui/game_fonts.hpp"

#include <memory>

namespace platform {
class TrueTypeFont;
} // namespace platform

// The game's smooth TrueType fonts, made at start-up from the item "calibri.ttf" of the resource name
// space at 18, 20 and 25 pixels (FontCalibri16 is the 18-pixel one); null before start-up makes them.
inline std::shared_ptr<platform::TrueTypeFont>& FontCalibri16 = gameFonts().FontCalibri16;
inline std::shared_ptr<platform::TrueTypeFont>& FontCalibri20 = gameFonts().FontCalibri20;
inline std::shared_ptr<platform::TrueTypeFont>& FontCalibri25 = gameFonts().FontCalibri25;
