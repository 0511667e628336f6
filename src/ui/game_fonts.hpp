#pragma once

#include <memory>

class TBitmapFont;
namespace platform {
class TrueTypeFont;
} // namespace platform

// Every font the game draws with, bitmap and TrueType, in one place so that all of them can be let go at
// once; bitmap_fonts.hpp and image_fonts.hpp give each its name.
struct TGameFonts {
    // Every font back to null, as before start-up made them.
    void Reset() { *this = TGameFonts(); }

    std::shared_ptr<TBitmapFont> BitMapFont13;
    std::shared_ptr<TBitmapFont> BitMapFont16;
    std::shared_ptr<TBitmapFont> BitMapFont20;
    std::shared_ptr<TBitmapFont> BitMapFont25;
    std::shared_ptr<TBitmapFont> BitMapFontPrice;
    std::shared_ptr<platform::TrueTypeFont> FontCalibri16;
    std::shared_ptr<platform::TrueTypeFont> FontCalibri20;
    std::shared_ptr<platform::TrueTypeFont> FontCalibri25;
};

TGameFonts& gameFonts();
