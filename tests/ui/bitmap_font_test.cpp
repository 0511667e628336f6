/*
 * Checks measuring, truncating, drawing and loading of bitmap fonts, mostly with a block font
 * whose even sizes let expected numbers be worked out by hand. Measuring needs no drawing; the
 * BitmapFontDraw tests draw into a recorder and then read back the position, source rectangle,
 * colour, alpha and scale of each glyph picture. Recorded calls pile up within a test until Clear
 * is called, so indexes count from the last Clear. The loading tests write real files into a
 * temporary folder and go through TBitmapFont::Create.
 */
#include "ui/bitmap_font.hpp"

#include "common/error_hooks.hpp"
#include "common/text_drawing.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/image_samples.hpp"
#include "support/fresh_state.hpp"
#include "support/temp_folder.hpp"
#include "ui/block_bitmap_font.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DrawCall;
using platform::DrawOp;
using ui::test::MakeBlockFont;

struct MeasureCase {
    const char* name;
    // UTF-8: \xC3\xA9 is one character below code 256 and \xE2\x82\xAC one above it, and the block
    // font has neither. Literals are split after such bytes because a following B would be read as
    // another hex digit.
    std::string text;
    double charGap;
    double scale;
    double width;
    double height;
};

void PrintTo(const MeasureCase& c, std::ostream* out) {
    *out << c.name;
}

// Block font: every printable ASCII character advances 10 and is 10 high, the space has no height.
const MeasureCase kMeasureCases[] = {
    {"EmptyTextMeasuresNothing", "", 0.0, 1.0, 0.0, 0.0},
    {"TheTestStringIsOneFifthTallerThanItsGlyphs", "ABCXYZ", 0.0, 1.0, 60.0, 12.0},
    {"ASingleGlyphIsItsOwnHeight", "A", 0.0, 1.0, 10.0, 10.0},
    {"GlyphsWithoutHeightAreNotCounted", "A B", 0.0, 1.0, 30.0, 20.0},
    {"TheScaleFactorScalesBoth", "ABCXYZ", 0.0, 0.5, 30.0, 6.0},
    {"NoGapAfterTheLastCharacter", "AB", 2.0, 1.0, 22.0, 20.0},
    {"AMissingCharacterMovesOnlyByTheGapAndCountsOnce",
     "A\xC3\xA9"
     "B",
     2.0, 1.0, 24.0, 20.0},
    {"AMissingCharacterFrom256OnTakesTheEmptySlot",
     "A\xE2\x82\xAC"
     "B",
     0.0, 1.0, 20.0, 20.0},
    {"OnlyMissingCharactersMeasureNothing", "\xC3\xA9\xC3\xA9", 0.0, 1.0, 0.0, 0.0},
};

class MeasureCases : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureCases, MeasuresWidthAndHeight) {
    const MeasureCase& c = GetParam();
    const auto font = MakeBlockFont();
    font->CharGap = c.charGap;
    font->ScaleFactor = c.scale;
    // Advances are summed with the gap between neighbours, then scaled. "AB" with gap 2 is 10 + 2
    // + 10 = 22; a missing character between them adds no advance but one more gap, giving 24.
    EXPECT_DOUBLE_EQ(font->StringWidth(c.text), c.width);
    // The expected heights are the sum of the glyph heights over one less than the number of
    // glyphs that have a height: 60 / 5 = 12 for six, 20 / 1 = 20 for two. A single glyph keeps
    // its 10, and the space in "A B" is not counted.
    EXPECT_DOUBLE_EQ(font->StringHeight(c.text), c.height);
}

INSTANTIATE_TEST_SUITE_P(BitmapFont, MeasureCases, ::testing::ValuesIn(kMeasureCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BitmapFont, TruncateStringKeepsTheLongestLeadingPartWithinTheWidth) {
    const auto font = MakeBlockFont();
    // "ABC" is 30 wide and "ABCD" would be 40, past the limit of 35. The limit itself still fits,
    // as the 50 wide text below shows.
    EXPECT_EQ(font->TruncateString("ABCDE", 35), "ABC");
    EXPECT_EQ(font->TruncateString("ABCDE", 50), "ABCDE");
    EXPECT_EQ(font->TruncateString("ABCDE", 5), "");
    EXPECT_EQ(font->TruncateString("\xC3\xA9"
                                   "A",
                                   10),
              "\xC3\xA9"
              "A")
        << "a missing character takes no room";
}

// Each test gets its own block font, so changing its scale or killing it ends with the test. The
// shared text drawing state is reset before and after, so a shadow or text alpha set here does not
// reach another test.
class BitmapFontDraw : public platform::test::DrawTest {
protected:
    // The glyph pictures drawn, in order.
    std::vector<DrawCall> Glyphs() const {
        std::vector<DrawCall> glyphs;
        for (const DrawCall& call : recorder->Calls()) {
            // Other recorded operations are dropped, so the indexes used by the tests count glyph
            // pictures alone. Colour, alpha and scale are read from the state recorded with each
            // call.
            if (call.op == DrawOp::ImageRect) {
                glyphs.push_back(call);
            }
        }
        return glyphs;
    }

    const std::shared_ptr<TBitmapFont> font = MakeBlockFont();

private:
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
};

TEST_F(BitmapFontDraw, EachGlyphIsItsPageRectangleAtThePenPlusItsOffset) {
    font->Draw("AB", 100.0, 50.0, false, false, 0, 0, 0, 0);
    const std::vector<DrawCall> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].image, font->Image.get());
    // 'A' is code 65, so its block lies at x = 65 % 16 * 16 = 16 and y = 65 / 16 * 16 = 64 on the
    // page; 'B' is one cell to the right, at 32.
    EXPECT_EQ(glyphs[0].source, (platform::Rect{16.0f, 64.0f, 8.0f, 10.0f}));
    EXPECT_EQ(glyphs[0].handle, (platform::Point{}));
    EXPECT_EQ(glyphs[0].x, 101.0f);
    EXPECT_EQ(glyphs[0].y, 52.0f);
    EXPECT_EQ(glyphs[1].source.x, 32.0f);
    // The pen moved on by 10 after 'A', and the glyph's own offset adds 1: 100 + 10 + 1.
    EXPECT_EQ(glyphs[1].x, 111.0f);
    EXPECT_EQ(glyphs[1].state.scaleX, 1.0f);
}

TEST_F(BitmapFontDraw, AlignmentCodesPlaceTheTextAndScaleTheShifts) {
    // "AB" is 20 wide; the line height of the test string is 12.
    const struct {
        // Code 0 starts the text at the point, 1 centres it across, 2 ends it there and 3 centres
        // it both ways. At scale 1, code 3 gives x = 100 - 10 + 1 = 91 and y = 50 - 6 + 2 = 46. At
        // scale 2 the shifts and glyph offsets double but the point does not: 100 - 20 + 2 = 82
        // and 50 - 12 + 4 = 42.
        int alignment;
        float scale;
        float x; // of the first glyph
        float y;
    } cases[] = {
        {0, 1.0f, 101.0f, 52.0f}, {1, 1.0f, 91.0f, 52.0f}, {2, 1.0f, 81.0f, 52.0f}, {3, 1.0f, 91.0f, 46.0f},
        {1, 2.0f, 82.0f, 54.0f},  {2, 2.0f, 62.0f, 54.0f}, {3, 2.0f, 82.0f, 42.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.alignment) + " at scale " + std::to_string(c.scale));
        // Without this the glyphs of earlier cases would still be recorded and the count of 2
        // would fail.
        recorder->Clear();
        platform::SetScale(c.scale, c.scale);
        font->DrawAligned("AB", 100.0, 50.0, c.alignment, 0, 0, 0);
        const std::vector<DrawCall> glyphs = Glyphs();
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(glyphs[0].x, c.x);
        EXPECT_FLOAT_EQ(glyphs[0].y, c.y);
        EXPECT_FLOAT_EQ(glyphs[1].x - glyphs[0].x, 10.0f * c.scale);
        EXPECT_EQ(glyphs[0].state.scaleX, c.scale);
    }
    recorder->Clear();
    // An alignment code beyond 3 draws nothing at all, not even at the default place.
    font->DrawAligned("AB", 100.0, 50.0, 4, 0, 0, 0);
    EXPECT_TRUE(recorder->Calls().empty());
}

TEST_F(BitmapFontDraw, RoundingActsOnlyAtAnEffectiveScaleOfOne) {
    // With the offset added the glyph would stand at 101.4 and 52.6; rounding gives 101 and 53.
    // The same call at scale 2 keeps its fractions: 100.4 + 2 = 102.4 and 50.6 + 4 = 54.6.
    font->Draw("A", 100.4, 50.6, false, false, 1, 1, 0, 0);
    platform::SetScale(2.0f, 2.0f);
    font->Draw("A", 100.4, 50.6, false, false, 1, 1, 0, 0);
    // Half the font's own scale at twice the drawing scale is an effective scale of 1 again; the glyph
    // is drawn at its page size.
    font->ScaleFactor = 0.5;
    font->Draw("A", 100.4, 50.6, false, false, 1, 1, 0, 0);
    const std::vector<DrawCall> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].x, 101.0f);
    EXPECT_EQ(glyphs[0].y, 53.0f);
    EXPECT_FLOAT_EQ(glyphs[1].x, 102.4f);
    EXPECT_FLOAT_EQ(glyphs[1].y, 54.6f);
    EXPECT_EQ(glyphs[2].x, 101.0f);
    EXPECT_EQ(glyphs[2].y, 53.0f);
    EXPECT_EQ(glyphs[2].state.scaleX, 1.0f);
    EXPECT_EQ(platform::GetScaleX(), 2.0f) << "the drawing scale is put back";
}

TEST_F(BitmapFontDraw, TheShadowPassIsBlackAtTheShadowOffsetAndLeavesTheColourAndTextAlpha) {
    // The shadow moves by 2 and 3, so its glyph lands at 100 + 2 + 1 = 103 and 50 + 3 + 2 = 55,
    // with the text alpha times its own: 0.5 * 0.8 = 0.4.
    ccShadowTextSet(2.0f, 3.0f, 0.8f);
    textDrawingState().ccTextAlpha = 0.5f;
    platform::SetColor(200, 100, 50);
    // Differs from the text alpha on purpose: both passes must take their alpha from ccTextAlpha,
    // not from what was set here.
    platform::SetAlpha(0.9f);
    font->DrawAlignedWithShadow("A", 100.0, 50.0, 0, 0, 0);
    const std::vector<DrawCall> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].state.color, (platform::Rgb{0, 0, 0}));
    EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.4f);
    EXPECT_EQ(glyphs[0].x, 103.0f);
    EXPECT_EQ(glyphs[0].y, 55.0f);
    EXPECT_EQ(glyphs[1].state.color, (platform::Rgb{200, 100, 50}));
    EXPECT_FLOAT_EQ(glyphs[1].state.alpha, 0.5f);
    EXPECT_EQ(glyphs[1].x, 101.0f);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{200, 100, 50}));
}

TEST_F(BitmapFontDraw, AnEmptyTextOrAKilledFontDrawsNothing) {
    platform::SetColor(200, 100, 50);
    platform::SetAlpha(0.3f);
    // Even with the shadow asked for, an empty text must leave the colour and alpha as they were.
    font->Draw("", 100.0, 50.0, false, false, 0, 0, 1, 0);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{200, 100, 50}));
    EXPECT_EQ(platform::GetAlpha(), 0.3f);
    font->Kill();
    font->Draw("AB", 100.0, 50.0, false, false, 0, 0, 0, 0);
    // The recorder was not cleared, so this covers both the empty text and the killed font.
    // Measuring still works after Kill, because it needs the glyph sizes and not the page picture.
    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_EQ(font->StringWidth("AB"), 20.0);
}

TEST_F(BitmapFontDraw, StringArraysStepByTheLineHeightAndCentreTheBlock) {
    font->DrawStringArray({"A", "B", "C"}, 100.0, 50.0, false, false, 0, 0, 1, 0, 1);
    // Three lines of 12 centred on 50 start at 32; each is drawn shadow first.
    const std::vector<DrawCall> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 6u);
    const float tops[] = {34.0f, 46.0f, 58.0f};
    for (int line = 0; line < 3; ++line) {
        // Each line makes two calls, shadow then text, so line n has its shadow at index 2n and
        // its text at 2n + 1.
        EXPECT_EQ(glyphs[std::size_t(2 * line)].state.color, (platform::Rgb{0, 0, 0}));
        EXPECT_EQ(glyphs[std::size_t(2 * line + 1)].y, tops[line]);
    }
    recorder->Clear();
    // A line step of 20 takes the place of the measured 12: the second line is at 50 + 20 + 2 =
    // 72.
    font->DrawStringArray({"A", "B"}, 100.0, 50.0, false, false, 0, 0, 0, 20, 0);
    ASSERT_EQ(Glyphs().size(), 2u);
    EXPECT_EQ(Glyphs()[1].y, 72.0f);
}

TEST_F(BitmapFontDraw, HandleModeShiftsTheHandleAndKeepsItUntilReset) {
    font->ChangeHandle = 1;
    font->Draw("AB", 100.0, 50.0, true, false, 0, 0, 0, 0);
    const std::vector<DrawCall> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].x, 91.0f);
    EXPECT_EQ(glyphs[1].x, 101.0f);
    // Half the width of 20 is kept as a negative handle after the drawing ends, so a caller must
    // reset it before drawing something else.
    EXPECT_EQ(font->HandleX, -10.0);
    font->ResetHandle();
    EXPECT_EQ(font->ChangeHandle, 0);
    EXPECT_EQ(font->HandleX, 0.0);
}

TEST(BitmapFont, CreateLoadsThePageAtItsCornerAndReadsTheDescription) {
    const TempFolder folder;
    folder.Write("font.bin", std::string(std::begin(samples::kGreyPng), std::end(samples::kGreyPng)));
    folder.Write("font.fnt", ui::test::BlockFontDescription());
    // Turned on first, so that the check after Create can tell that Create itself turned it off.
    platform::SetAutoMidHandle(true);
    // The picture's ending is passed in, so PNG bytes load under the name font.bin. The adjustment
    // of 3 adds to the block font's offset of 2, which gives the 5 below.
    const auto font = TBitmapFont::Create(folder.Path("font"), -1, 1, 3, ".bin");
    EXPECT_FALSE(platform::GetAutoMidHandle()) << "the page and all after it keep their corner handle";
    ASSERT_TRUE(font->Image);
    EXPECT_EQ(font->Image->Width(), 2);
    EXPECT_EQ(font->Image->HandleX(), 0.0f);
    // The space and the 94 characters from '!' to '~'.
    EXPECT_EQ(font->NumChars, 95);
    EXPECT_EQ(font->Glyph('A').yOffset, 5.0);
    // The page is 2 by 1 pixels at 4 bytes each.
    EXPECT_EQ(font->CalcVRAM(), 2 * 1 * 4);
    platform::SetAutoMidHandle(false);
}

TEST(BitmapFont, AMissingPageOrDescriptionIsFatalWithItsPath) {
    const TempFolder folder;
    folder.Write("nopage.fnt", ui::test::BlockFontDescription());
    folder.Write("nodesc.bin", std::string(std::begin(samples::kGreyPng), std::end(samples::kGreyPng)));
    const ErrorHooks hooks;
    errorState().ccGraphicalErrors = 0;
    // Each stem has just one of its two files, so the message shows which load failed and with
    // which path.
    const struct {
        std::string stem;
        std::string message;
    } cases[] = {
        {folder.Path("nopage"), "Error loading bitmap " + folder.Path("nopage") + ".bin"},
        {folder.Path("nodesc"), "Error loading file littleendian::" + folder.Path("nodesc") + ".fnt"},
    };
    for (const auto& c : cases) {
        try {
            TBitmapFont::Create(c.stem, -1, 1, 0, ".bin");
            // Fails the case if Create returns; without it a missing error would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.stem;
        } catch (const TRunTimeError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    platform::SetAutoMidHandle(false);
}

} // namespace
