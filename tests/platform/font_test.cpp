/*
 * Checks the loading and measuring of fonts with two faces: the installed Carlito file, and a tiny
 * bitmap font written out below whose pixels are known exactly. Tests open a font from bytes at a
 * pixel size, ask it for glyphs and compare advances, offsets and pixels with the text widths it
 * reports. The last ones check that a font keeps its bytes alive after the caller lets go of them,
 * and that two sizes can share one buffer.
 */
#include "platform/font.hpp"

#include "support/carlito_font.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using platform::Glyph;
using platform::LoadTrueTypeFont;
using platform::TrueTypeFont;

namespace {

std::vector<std::uint8_t> ReadBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which then shows up as a font that does
    // not load.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::vector<std::uint8_t>& CarlitoBytes() {
    // Read on the first call and then shared by the tests, so the file is loaded once in a run.
    static const std::vector<std::uint8_t> bytes = ReadBytes(kCarlitoPath);
    return bytes;
}

std::shared_ptr<TrueTypeFont> Carlito(int pixelSize) {
    auto font = LoadTrueTypeFont(CarlitoBytes(), pixelSize);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. Callers therefore
    // assert the pointer before they use it.
    EXPECT_TRUE(font) << "the game's font is installed by tools/install-deps: " << kCarlitoPath;
    return font;
}

// A bitmap-only face with one 10-pixel strike holding "A": FreeType takes no other pixel size for it.
constexpr char kTenPixelBitmapFont[] = R"(STARTFONT 2.1
FONT -glassfall-test-medium-r-normal--10-100-75-75-c-60-iso10646-1
SIZE 10 75 75
FONTBOUNDINGBOX 6 10 0 -2
STARTPROPERTIES 5
PIXEL_SIZE 10
FONT_ASCENT 8
FONT_DESCENT 2
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 600 0
DWIDTH 6 0
BBX 6 10 0 -2
BITMAP
00
30
48
84
84
FC
84
84
00
00
ENDCHAR
ENDFONT
)";

std::vector<std::uint8_t> BitmapFontBytes() {
    // The array ends in the literal's terminating zero, which is not part of the font.
    return std::vector<std::uint8_t>(std::begin(kTenPixelBitmapFont), std::end(kTenPixelBitmapFont) - 1);
}

} // namespace

TEST(TrueTypeFont, MetricsAtTheGameSizes) {
    for (const int size : {18, 20, 25}) {
        const auto font = Carlito(size);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->PixelSize(), size);
        EXPECT_GT(font->Ascender(), 0) << size;
        EXPECT_LT(font->Descender(), 0) << size;
        EXPECT_GE(font->LineHeight(), font->Ascender() - font->Descender()) << size;
        // Integer division gives limits of 27, 30 and 37 pixels for the three sizes.
        EXPECT_LE(font->LineHeight(), size * 3 / 2) << size;
        EXPECT_EQ(font->Height(), font->LineHeight()) << size;
        EXPECT_TRUE(font->Smooth());
    }
}

TEST(TrueTypeFont, TextWidthIsTheSumOfAdvances) {
    const auto font = Carlito(18);
    ASSERT_TRUE(font);
    int sum = 0;
    for (const char c : std::string("Glassfall")) {
        const Glyph* glyph = font->GlyphFor(char32_t(c));
        ASSERT_NE(glyph, nullptr) << c;
        EXPECT_GT(glyph->advance, 0) << c;
        sum += glyph->advance;
    }
    // The sum of single advances has to match exactly, so no kerning may be added between letters.
    EXPECT_EQ(font->TextWidth("Glassfall"), sum);
    EXPECT_EQ(font->TextWidth(""), 0);
    EXPECT_LT(font->TextWidth("Glassfall"), Carlito(25)->TextWidth("Glassfall"));
}

TEST(TrueTypeFont, GlyphIsWhiteCoverageAboveTheBaseline) {
    const auto font = Carlito(20);
    ASSERT_TRUE(font);
    const Glyph* g = font->GlyphFor(U'G');
    ASSERT_NE(g, nullptr);
    ASSERT_FALSE(g->pixmap.Empty());
    // offsetY counts upward from the baseline to the top row, so taking the height away gives the
    // place of the bottom edge.
    EXPECT_GT(g->offsetY, 0);
    EXPECT_LE(g->offsetY, font->Ascender());
    EXPECT_LE(g->offsetY - g->pixmap.Height(), 1); // a "G" stands on the baseline
    int covered = 0;
    for (int y = 0; y < g->pixmap.Height(); ++y) {
        for (int x = 0; x < g->pixmap.Width(); ++x) {
            const std::uint32_t pixel = g->pixmap.ReadPixel(x, y);
            // Colour is white even where nothing is covered; the shape lies in the alpha alone.
            EXPECT_EQ(pixel & 0x00FFFFFFu, 0x00FFFFFFu);
            covered += platform::AlphaOf(pixel) > 0;
        }
    }
    EXPECT_GT(covered, g->pixmap.Width());
    EXPECT_EQ(font->GlyphFor(U'G'), g) << "rendered once, then kept";
}

TEST(TrueTypeFont, SpaceAdvancesWithoutAPicture) {
    const auto font = Carlito(18);
    ASSERT_TRUE(font);
    const Glyph* space = font->GlyphFor(U' ');
    ASSERT_NE(space, nullptr);
    EXPECT_TRUE(space->pixmap.Empty());
    EXPECT_GT(space->advance, 0);
    EXPECT_EQ(font->TextWidth("a b"), font->TextWidth("ab") + space->advance);
}

TEST(TrueTypeFont, Utf8TextCountsCodePointsNotBytes) {
    const auto font = Carlito(18);
    ASSERT_TRUE(font);
    const Glyph* eAcute = font->GlyphFor(U'\u00E9');
    ASSERT_NE(eAcute, nullptr);
    // Two bytes but one character: taken byte by byte, the width would be that of two glyphs.
    EXPECT_EQ(font->TextWidth("\xC3\xA9"), eAcute->advance);
    EXPECT_EQ(font->TextWidth("caf\xC3\xA9"), font->TextWidth("caf") + eAcute->advance);
    const Glyph* euro = font->GlyphFor(U'\u20AC');
    ASSERT_NE(euro, nullptr);
    EXPECT_EQ(font->TextWidth("\xE2\x82\xAC"), euro->advance);
}

TEST(TrueTypeFont, CharacterTheFaceLacksHasNoGlyphAndNoWidth) {
    const auto font = Carlito(18);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GlyphFor(U'\U0001F600'), nullptr);
    // The four bytes are read as one character without a glyph and add nothing, so "x" and "y" are
    // measured as neighbours.
    EXPECT_EQ(font->TextWidth("x\xF0\x9F\x98\x80y"), font->TextWidth("xy"));
}

TEST(TrueTypeFont, MalformedUtf8MeasuresLikeTheReplacementCharacter) {
    const auto font = Carlito(18);
    ASSERT_TRUE(font);
    const Glyph* replacement = font->GlyphFor(U'\uFFFD');
    // The face may lack the replacement character as well; its width is then 0, by the same rule
    // as for any missing glyph.
    const int mark = replacement ? replacement->advance : 0;
    // Each byte that fits no valid sequence costs one mark, and reading goes on with the next
    // byte: "z" still counts after the lone C3, C0 AF costs two marks and ED A0 80 three.
    EXPECT_EQ(font->TextWidth("\xC3z"), mark + font->TextWidth("z")); // a lead byte without its follower
    EXPECT_EQ(font->TextWidth("a\xC3"), font->TextWidth("a") + mark); // cut short at the end
    EXPECT_EQ(font->TextWidth("\xC0\xAF"), 2 * mark);                 // overlong "/"
    EXPECT_EQ(font->TextWidth("\xED\xA0\x80z"), 3 * mark + font->TextWidth("z")); // a lone surrogate
}

TEST(TrueTypeFont, UnsettablePixelSizeFallsBackToTheLargestSmallerOne) {
    // 14 is asked for and the only strike is 10. PixelSize tells the size in use, not the one
    // requested.
    const auto font = LoadTrueTypeFont(BitmapFontBytes(), 14);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->PixelSize(), 10);
    EXPECT_EQ(font->Ascender() - font->Descender(), 10);
    const Glyph* a = font->GlyphFor(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->advance, 6);
    // Row 1 of the bitmap is hexadecimal 30, binary 00110000, so column 2 is set and column 0 is
    // not. The unset pixel is white with zero alpha.
    EXPECT_EQ(a->pixmap.ReadPixel(2, 1), platform::Argb(255, 255, 255, 255));
    EXPECT_EQ(a->pixmap.ReadPixel(0, 1), platform::Argb(0, 255, 255, 255));
    EXPECT_EQ(font->GlyphFor(U'B'), nullptr);
}

TEST(TrueTypeFont, NoSizeDownToOneMeansNoFont) {
    // The search goes only downward, so from 9 it never meets the strike at 10.
    EXPECT_FALSE(LoadTrueTypeFont(BitmapFontBytes(), 9));
    EXPECT_FALSE(LoadTrueTypeFont(CarlitoBytes(), 0));
    EXPECT_FALSE(LoadTrueTypeFont(CarlitoBytes(), -3));
}

TEST(TrueTypeFont, BadFontBytesGiveNoFont) {
    const std::vector<std::uint8_t>& carlito = CarlitoBytes();
    // Nothing at all, plain text, a real font cut off after 64 bytes, and a block of zeros.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'},
        std::vector<std::uint8_t>(carlito.begin(), carlito.begin() + 64),
        std::vector<std::uint8_t>(4096, 0),
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE(LoadTrueTypeFont(bytes, 18)) << bytes.size() << " bytes";
}

TEST(TrueTypeFont, FontOutlivesTheCallersBuffer) {
    std::shared_ptr<TrueTypeFont> font;
    {
        std::vector<std::uint8_t> bytes = CarlitoBytes();
        font = LoadTrueTypeFont(bytes, 18);
        // FreeType reads from a memory face's buffer for as long as the face is open, so a font
        // that only pointed at this vector would find zeros and then freed memory.
        std::fill(bytes.begin(), bytes.end(), 0);
    }
    ASSERT_TRUE(font);
    // This glyph is first asked for after the buffer is gone, so it cannot have been kept from an
    // earlier call.
    const Glyph* g = font->GlyphFor(U'W');
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->pixmap.Empty());
}

TEST(TrueTypeFont, SizesOpenedFromSharedBytesHoldThemWithoutACopy) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(CarlitoBytes());
    // A weak pointer counts the owners without being one of them.
    const std::weak_ptr<const std::vector<std::uint8_t>> watch = bytes;
    std::shared_ptr<TrueTypeFont> small = LoadTrueTypeFont(bytes, 18);
    const std::shared_ptr<TrueTypeFont> large = LoadTrueTypeFont(bytes, 25);
    // With the test's own hold dropped, the two owners counted below can only be the fonts. Had
    // they copied the bytes, the count would be 0.
    bytes.reset();
    ASSERT_TRUE(small && large);
    EXPECT_EQ(watch.use_count(), 2);
    for (const auto& font : {small, large}) {
        const Glyph* g = font->GlyphFor(U'W');
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->pixmap.Empty());
    }
    // The copies in the loop's list are gone by now, so this destroys the small font and gives up
    // its hold on the bytes.
    small.reset();
    EXPECT_EQ(watch.use_count(), 1);
    // "Q" has not been asked for before, so the large font needs the shared bytes after the small
    // one has gone.
    EXPECT_NE(large->GlyphFor(U'Q'), nullptr);
    EXPECT_FALSE(LoadTrueTypeFont(platform::FontBytes{}, 18));
}
