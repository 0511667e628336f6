#pragma once

#include "ui/game_fonts.hpp"

#include <memory>

class TBitmapFont;

// The game's five bitmap fonts, made once at start-up and shared by every screen, widget and message that
// draws with them; null before start-up makes them.
inline std::shared_ptr<TBitmapFont>& BitMapFont13 = gameFonts().BitMapFont13;
inline std::shared_ptr<TBitmapFont>& BitMapFont16 = gameFonts().BitMapFont16;
inline std::shared_ptr<TBitmapFont>& BitMapFont20 = gameFonts().BitMapFont20;
inline std::shared_ptr<TBitmapFont>& BitMapFont25 = gameFonts().BitMapFont25;
inline std::shared_ptr<TBitmapFont>& BitMapFontPrice = gameFonts().BitMapFontPrice;

// Makes the five from the resource folder (ResourcesPath): "font13", "font16", "font20", "font25" and
// "fontPrice", each a ".fnt" description with a ".bin" page, in that order. A missing file is fatal.
void MakeBitmapFonts();
