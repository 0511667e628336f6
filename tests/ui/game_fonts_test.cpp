#include "ui/game_fonts.hpp"

#include "platform/font.hpp"
#include "support/carlito_font.hpp"
#include "support/fresh_state.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/block_bitmap_font.hpp"
#include "ui/image_fonts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

TEST(GameFonts, ResetLetsGoOfEveryFontTheGameDrawsWith) {
    const FreshState fresh{gameFonts()};
    std::ifstream in(kCarlitoPath, std::ios::binary);
    std::shared_ptr<platform::TrueTypeFont> smooth = platform::LoadTrueTypeFont(
        std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), 18);
    ASSERT_TRUE(smooth) << "the game's font is installed by tools/install-deps: " << kCarlitoPath;
    std::shared_ptr<TBitmapFont> block = ui::test::MakeBlockFont();
    const std::weak_ptr<platform::TrueTypeFont> smoothLeft = smooth;
    const std::weak_ptr<TBitmapFont> blockLeft = block;
    gameFonts().BitMapFont13 = gameFonts().BitMapFont16 = gameFonts().BitMapFont20 =
        gameFonts().BitMapFont25 = gameFonts().BitMapFontPrice = std::move(block);
    FontCalibri16 = FontCalibri20 = FontCalibri25 = std::move(smooth);

    gameFonts().Reset();

    for (const std::shared_ptr<TBitmapFont>* font :
         {&gameFonts().BitMapFont13, &gameFonts().BitMapFont16, &gameFonts().BitMapFont20,
          &gameFonts().BitMapFont25, &gameFonts().BitMapFontPrice}) {
        EXPECT_EQ(*font, nullptr);
    }
    for (const std::shared_ptr<platform::TrueTypeFont>* font :
         {&FontCalibri16, &FontCalibri20, &FontCalibri25}) {
        EXPECT_EQ(*font, nullptr);
    }
    EXPECT_TRUE(blockLeft.expired());
    EXPECT_TRUE(smoothLeft.expired());
}

} // namespace
