#pragma once

#include "ui/bitmap_fonts.hpp"
#include "ui/block_bitmap_font.hpp"

#include <memory>
#include <string>

namespace profiles::test {

// For the life of the object the game's bitmap fonts are one font of printable ASCII, "é" (233) and the
// euro sign (8364); no-break space (160), "ë" (235) and every emoji have no glyph in it. Afterwards the
// game has no fonts, as before start-up.
class NameFont {
public:
    NameFont() {
        const std::string extra =
            "char id=233  x=0    y=240  width=8   height=10  xoffset=1   yoffset=2   xadvance=10\n"
            "char id=8364 x=16   y=240  width=8   height=10  xoffset=1   yoffset=2   xadvance=10\n";
        const std::shared_ptr<TBitmapFont> font =
            ui::test::ReadBitmapFont(ui::test::BlockFontDescription() + extra);
        gameFonts().BitMapFont13 = gameFonts().BitMapFont16 = gameFonts().BitMapFont20 =
            gameFonts().BitMapFont25 = gameFonts().BitMapFontPrice = font;
    }
    ~NameFont() { gameFonts().Reset(); }
    NameFont(const NameFont&) = delete;
    NameFont& operator=(const NameFont&) = delete;
};

} // namespace profiles::test
