/*
 * Checks word wrapping by measured width. A table of cases runs through one parameterized test
 * with a fake bitmap font; the tests after it measure in the current image font, or change to a
 * second width from a given output line on. A line breaks before the word that would pass the
 * width, input lines are never joined, and a word too wide for the width gets a line of its own.
 */
#include "common/word_wrap.hpp"

#include "common/fake_bitmap_font.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/fake_font.hpp"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using ui::test::FakeBitmapFont;

struct WrapCase {
    const char* name;
    Lines input;
    // In pixels, compared with the measured text times `scale`: at scale 2 "aaa bbb" takes 140, so
    // it breaks at 100.
    int width;
    float scale;
    Lines expected;
};

// Keeps test names free of the case's bytes, which hold addresses that change from run to run.
void PrintTo(const WrapCase& wrapCase, std::ostream* out) {
    *out << wrapCase.name;
}

// Every character of the fake bitmap font is 10 pixels wide, so "aaa bbb" measures 70.
const WrapCase kCases[] = {
    {"BreaksBeforeTheWordThatWouldPassTheWidth", {"aaa bbb ccc"}, 100, 1.0f, {"aaa bbb", "ccc"}},
    {"KeepsALineThatMeetsTheWidthExactly", {"aaa bbb ccc"}, 110, 1.0f, {"aaa bbb ccc"}},
    {"MeasuresTimesTheScale", {"aaa bbb"}, 100, 2.0f, {"aaa", "bbb"}},
    {"KeepsAnEmptyLine", {"aaa", "", "bbb"}, 100, 1.0f, {"aaa", "", "bbb"}},
    {"NeverSplitsAWordWiderThanTheWidth", {"a abcdefghijkl b"}, 100, 1.0f, {"a", "abcdefghijkl", "b"}},
    {"TwoSpacesCountAsOne", {"aaa  bbb  ccc"}, 100, 1.0f, {"aaa bbb", "ccc"}},
    {"ThreeSpacesCountAsOne", {"aaa   bbb   ccc"}, 100, 1.0f, {"aaa bbb", "ccc"}},
    {"LongRunsOfSpacesCountAsOne", {"aaa      bbb       ccc"}, 100, 1.0f, {"aaa bbb", "ccc"}},
    {"KeepsOneLeadingSpace", {"   aaa bbb"}, 100, 1.0f, {" aaa bbb"}},
    {"DropsTrailingSpaces", {"aaa bbb   "}, 100, 1.0f, {"aaa bbb"}},
    {"ALineOfSpacesBecomesEmpty", {"    "}, 100, 1.0f, {""}},
    {"ALeadingSpaceBeforeAWordThatDoesNotFitLeavesAnEmptyLine",
     {" abcdefghij"},
     100,
     1.0f,
     {"", "abcdefghij"}},
    {"CountsCharactersNotBytes",
     {"\xC3\xA9\xC3\xA9\xC3\xA9 bbb ccc"},
     100,
     1.0f,
     {"\xC3\xA9\xC3\xA9\xC3\xA9 bbb", "ccc"}},
    {"WrapsEachInputLineOnItsOwn", {"aaa bbb ccc", "ddd eee"}, 100, 1.0f, {"aaa bbb", "ccc", "ddd eee"}},
    {"NoLinesGiveNoLines", {}, 100, 1.0f, {}},
};

class WordWrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WordWrapCases, WrapsInTheBitmapFont) {
    const WrapCase& c = GetParam();
    const FakeBitmapFont font;
    EXPECT_EQ(ccWordWrapArray(c.input, c.width, &font, c.scale), c.expected);
}

// The case's name becomes part of the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(WordWrap, WordWrapCases, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

using WordWrapImageFont = platform::test::DrawTest;

// A null font selects the current image font, which therefore has to be set before the call.
TEST_F(WordWrapImageFont, MeasuresInTheCurrentImageFontWithoutABitmapFont) {
    platform::SetImageFont(std::make_shared<platform::test::FakeFont>());
    // 8 pixels a character: "aaa bbb" is 56, "aaa bbb ccc" 88.
    EXPECT_EQ(ccWordWrapArray({"aaa bbb ccc"}, 60, nullptr, 1.0f), (Lines{"aaa bbb", "ccc"}));
    // As with the bitmap font, a line that meets the width exactly is kept whole.
    EXPECT_EQ(ccWordWrapArray({"aaa bbb ccc"}, 88, nullptr, 1.0f), (Lines{"aaa bbb ccc"}));
}

// Output lines count from 1. With a switch at 2, "aaa bbb" (70) fits the first width of 100, then
// "ccc ddd" (70) breaks at 50. With a switch at 3, two lines are held to 50 and the third may fill
// 100.
TEST(WordWrapSpecial, WrapsLinesFromTheSwitchLineOnToTheSecondWidth) {
    const FakeBitmapFont font;
    const Lines input = {"aaa bbb ccc ddd"};
    EXPECT_EQ(ccWordWrapArraySpecial(input, 100, 50, 2, &font, 1.0f), (Lines{"aaa bbb", "ccc", "ddd"}));
    EXPECT_EQ(ccWordWrapArraySpecial(input, 50, 100, 3, &font, 1.0f), (Lines{"aaa", "bbb", "ccc ddd"}));
}

TEST(WordWrapSpecial, CountsEmptyOutputLinesAndNeverSwitchesAtOneOrLess) {
    const FakeBitmapFont font;
    EXPECT_EQ(ccWordWrapArraySpecial({"", "aaa bbb"}, 100, 50, 2, &font, 1.0f), (Lines{"", "aaa", "bbb"}));
    // The second width of 10 would put every word on its own line; two lines of 70 show that 100
    // held throughout.
    for (const int switchLine : {1, 0, -3}) {
        EXPECT_EQ(ccWordWrapArraySpecial({"aaa bbb ccc ddd"}, 100, 10, switchLine, &font, 1.0f),
                  (Lines{"aaa bbb", "ccc ddd"}))
            << switchLine;
    }
}

} // namespace
