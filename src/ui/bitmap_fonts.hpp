#pragma once

#include "ui/game_fonts.hpp"

#include <memory>

class TBitmapFont;

// The game's five bitmap fonts, made once at start-up and shared by every screen, widget and message that
// draws with them; null before start-up makes them.

// Makes the five from the resource folder (ResourcesPath): "font13", "font16", "font20", "font25" and
// "fontPrice", each a ".fnt" description with a ".bin" page, in that order. A missing file is fatal.
void MakeBitmapFonts();
