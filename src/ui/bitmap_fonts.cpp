/*
 * Fills the shared font set by building each face from the resource folder, so code that draws
 * with these fonts has to run after MakeBitmapFonts.
 */
#include "ui/bitmap_fonts.hpp"

#include "common/resources_path.hpp"
#include "ui/bitmap_font.hpp"

#include <string>

namespace {

std::shared_ptr<TBitmapFont> GameFont(const std::string& stem) {
    return TBitmapFont::Create(ResourcesPath() + stem, -1, 1, 0, ".bin");
}

} // namespace

void MakeBitmapFonts() {
    gameFonts().BitMapFont13 = GameFont("font13");
    gameFonts().BitMapFont16 = GameFont("font16");
    gameFonts().BitMapFont20 = GameFont("font20");
    gameFonts().BitMapFont25 = GameFont("font25");
    gameFonts().BitMapFontPrice = GameFont("fontPrice");
}
