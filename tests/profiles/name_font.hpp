#pragma once

#include "ui/bitmap_fonts.hpp"
#include "ui/block_bitmap_font.hpp"

#include <array>
#include <memory>
#include <string>

namespace profiles::test {

// For the life of the object the game's bitmap fonts are one font of printable ASCII, "é" (233) and the
// euro sign (8364); no-break space (160), "ë" (235) and every emoji have no glyph in it.
class NameFont {
public:
    NameFont() {
        const std::string extra =
            "char id=233  x=0    y=240  width=8   height=10  xoffset=1   yoffset=2   xadvance=10\n"
            "char id=8364 x=16   y=240  width=8   height=10  xoffset=1   yoffset=2   xadvance=10\n";
        const std::shared_ptr<TBitmapFont> font =
            ui::test::ReadBitmapFont(ui::test::BlockFontDescription() + extra);
        for (std::size_t k = 0; k < kFonts.size(); ++k) {
            saved_[k] = *kFonts[k];
            *kFonts[k] = font;
        }
    }
    ~NameFont() {
        for (std::size_t k = 0; k < kFonts.size(); ++k) {
            *kFonts[k] = saved_[k];
        }
    }
    NameFont(const NameFont&) = delete;
    NameFont& operator=(const NameFont&) = delete;

private:
    inline static const std::array<std::shared_ptr<TBitmapFont>*, 5> kFonts = {
        &BitMapFont13, &BitMapFont16, &BitMapFont20, &BitMapFont25, &BitMapFontPrice};
    std::array<std::shared_ptr<TBitmapFont>, 5> saved_;
};

} // namespace profiles::test
