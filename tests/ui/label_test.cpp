#include "ui/label.hpp"

#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "gfx/color.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/fake_font.hpp"
#include "support/fresh_state.hpp"
#include "ui/block_bitmap_font.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using platform::DrawCall;
using platform::DrawOp;

// A white label in the block bitmap font: every character 10 wide, a line height of 12.
std::shared_ptr<TLabel> BlockLabel(const std::string& text, const float x, const float y, const int alignment,
                                   const int wordWrap, const int centreVertically = 0) {
    auto label = TLabel::CreateSpecial(text, x, y, alignment, wordWrap, centreVertically);
    label->Init(nullptr, label->Color, nullptr, 0, ui::test::MakeBlockFont(), nullptr, "");
    return label;
}

struct WrapCase {
    const char* name;
    std::string text;
    int wordWrap;
    float scale;
    Lines lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

const WrapCase kWrapCases[] = {
    {"ALineFeedStartsALine", "red\ngreen", 1000, 1.0f, {"red", "green"}},
    {"ACarriageReturnBeforeTheLineFeedIsDropped", "red\r\ngreen", 1000, 1.0f, {"red", "green"}},
    {"AFinalLineFeedAddsNoLine", "red\n", 1000, 1.0f, {"red"}},
    {"AnEmptyLineBetweenParagraphsStays", "red\n\ngreen", 1000, 1.0f, {"red", "", "green"}},
    {"AWordThatWouldPassTheWidthStartsTheNextLine", "red green blue", 90, 1.0f, {"red green", "blue"}},
    {"AWordWiderThanTheWidthStandsAlone", "a yellowish b", 50, 1.0f, {"a", "yellowish", "b"}},
    {"TwoSpacesCountAsOne", "red  green", 1000, 1.0f, {"red green"}},
    {"ALongerRunOfSpacesLosesNoWords", "red   green    blue", 1000, 1.0f, {"red green blue"}},
    {"TheLabelsScaleCountsInTheWidth", "red green", 100, 2.0f, {"red", "green"}},
    {"AnEmptyTextHasNoLines", "", 1000, 1.0f, {}},
};

class LabelWrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LabelWrapCases, WrapsIntoLinesOneLineGapApart) {
    const WrapCase& c = GetParam();
    const auto label = BlockLabel(c.text, 0.0f, 0.0f, 0, c.wordWrap);
    label->Scale = c.scale;
    label->PreCalcWordWrap();
    EXPECT_EQ(label->TextArray, c.lines);
    EXPECT_EQ(label->TotalLines, int(c.lines.size()));
    EXPECT_EQ(label->LineGap, 12);
    EXPECT_EQ(label->H, 12.0f * float(c.lines.size()));
    EXPECT_EQ(label->CalcHeight(), 12.0f * float(c.lines.size()) * c.scale);
}

INSTANTIATE_TEST_SUITE_P(Label, LabelWrapCases, ::testing::ValuesIn(kWrapCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Label, AWrappedLabelHasNoHeightBeforeItsFirstWrapAndKeepsItsLineGap) {
    const auto label = BlockLabel("red green", 0.0f, 0.0f, 0, 50);
    EXPECT_EQ(label->CalcHeight(), 0.0f);
    label->SetLineGap(20);
    label->PreCalcWordWrap();
    EXPECT_EQ(label->H, 40.0f);
    label->SetLineGap(25);
    EXPECT_EQ(label->H, 50.0f);
}

TEST(Label, WidthIsOfTheWholeTextOnOneLineAndAutoScaleOnlyShrinks) {
    const auto label = BlockLabel("red green blue red green", 0.0f, 0.0f, 0, 50);
    label->PreCalcWordWrap();
    EXPECT_EQ(label->CalcWidth(), 240.0f);
    label->Text = std::string(20, 'x');
    label->AutoScale(100.0f);
    EXPECT_EQ(label->Scale, 0.5f);
    label->Scale = 1.0f;
    label->Text = std::string(8, 'x');
    label->AutoScale(100.0f);
    EXPECT_EQ(label->Scale, 1.0f);
    label->CalcSize();
    EXPECT_EQ(label->W, 80.0f);
}

class LabelDraw : public platform::test::DrawTest {
protected:
    std::vector<DrawCall> Calls(const DrawOp op) const {
        std::vector<DrawCall> calls;
        for (const DrawCall& call : recorder->Calls()) {
            if (call.op == op) {
                calls.push_back(call);
            }
        }
        return calls;
    }

private:
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
};

TEST_F(LabelDraw, OneLineIsPlacedByItsAlignmentAtItsPositionPlusTheOffset) {
    // "red" is 30 wide; glyphs stand 1 right of and 2 below the pen; the line height is 12.
    const struct {
        int alignment;
        int centreVertically;
        float x;
        float y;
    } cases[] = {
        {0, 0, 111.0f, 222.0f}, {1, 0, 96.0f, 222.0f},  {2, 0, 81.0f, 222.0f},
        {3, 0, 96.0f, 216.0f},  {0, 1, 111.0f, 216.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.alignment) + (c.centreVertically ? " centred vertically" : ""));
        recorder->Clear();
        const auto label = BlockLabel("red", 100.0f, 200.0f, c.alignment, 0, c.centreVertically);
        EXPECT_EQ(label->Draw(10.0f, 20.0f, 1), 1);
        const std::vector<DrawCall> glyphs = Calls(DrawOp::ImageRect);
        ASSERT_EQ(glyphs.size(), 3u);
        EXPECT_EQ(glyphs[0].x, c.x);
        EXPECT_EQ(glyphs[0].y, c.y);
    }
}

TEST_F(LabelDraw, WrappedLinesStandOneScaledLineGapApart) {
    const auto label = BlockLabel("red green blue", 100.0f, 200.0f, 0, 90);
    label->Scale = 2.0f;
    label->PreCalcWordWrap(); // at scale 2 every word is a line of its own
    ASSERT_EQ(label->TotalLines, 3);
    label->Draw(0.0f, 0.0f, 1);
    const std::vector<DrawCall> glyphs = Calls(DrawOp::ImageRect);
    ASSERT_EQ(glyphs.size(), 3u + 5u + 4u);
    EXPECT_EQ(glyphs[0].y, 204.0f);
    EXPECT_EQ(glyphs[3].y, 228.0f);
    EXPECT_EQ(glyphs[8].y, 252.0f);
    EXPECT_EQ(glyphs[0].state.scaleX, 2.0f);
    EXPECT_EQ(platform::GetScaleX(), 1.0f) << "the drawing scale is put back";
}

TEST_F(LabelDraw, ColourAndAlphaApplyWhileDrawingAndEndWhiteAndOpaque) {
    const auto label = BlockLabel("red", 100.0f, 200.0f, 0, 0);
    label->Color = TColor::Create(200, 0, 0, 0.5f);
    label->Alpha = 0.5f;
    platform::SetColor(0, 0, 255);
    label->Draw(0.0f, 0.0f, 1);
    label->Draw(0.0f, 0.0f, 0);
    const std::vector<DrawCall> glyphs = Calls(DrawOp::ImageRect);
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[0].state.color, (platform::Rgb{200, 0, 0}));
    EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.25f);
    EXPECT_EQ(glyphs[3].state.color, (platform::Rgb{255, 255, 255})) << "without the colour: as it was";
    EXPECT_FLOAT_EQ(glyphs[3].state.alpha, 0.5f);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
}

TEST_F(LabelDraw, AHiddenLabelDrawsNothingAndTouchesNothing) {
    const auto label = BlockLabel("red", 100.0f, 200.0f, 0, 0);
    label->Visible = 0;
    platform::SetColor(0, 0, 255);
    platform::SetAlpha(0.5f);
    EXPECT_EQ(label->Draw(0.0f, 0.0f, 1), 0);
    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{0, 0, 255}));
    EXPECT_EQ(platform::GetAlpha(), 0.5f);
}

TEST_F(LabelDraw, AShadowedLabelDrawsTheShadowPassAtTheColoursAlpha) {
    const auto label = BlockLabel("r", 100.0f, 200.0f, 0, 0);
    label->Shadow = TShadow::Create(2.0f, 2.0f, 0.5f);
    label->Color = TColor::Create(255, 255, 255, 0.8f);
    label->Draw(0.0f, 0.0f, 1);
    const std::vector<DrawCall> glyphs = Calls(DrawOp::ImageRect);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].state.color, (platform::Rgb{0, 0, 0}));
    EXPECT_FLOAT_EQ(glyphs[0].state.alpha, 0.4f);
    EXPECT_EQ(glyphs[0].x, 103.0f);
    EXPECT_FLOAT_EQ(glyphs[1].state.alpha, 0.8f);
}

TEST_F(LabelDraw, RoundingSwitchesReachTheBitmapFont) {
    const struct {
        int roundCoords;
        int roundX;
        int roundY;
        float x;
        float y;
    } cases[] = {{1, 0, 0, 101.0f, 203.0f}, {0, 1, 0, 101.0f, 202.6f}, {0, 0, 1, 100.6f, 203.0f}};
    for (const auto& c : cases) {
        recorder->Clear();
        const auto label = BlockLabel("r", 99.6f, 200.6f, 0, 0);
        label->RoundCoords = c.roundCoords;
        label->RoundXCoord = c.roundX;
        label->RoundYCoord = c.roundY;
        label->Draw(0.0f, 0.0f, 1);
        const std::vector<DrawCall> glyphs = Calls(DrawOp::ImageRect);
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_FLOAT_EQ(glyphs[0].x, c.x);
        EXPECT_FLOAT_EQ(glyphs[0].y, c.y);
    }
}

TEST_F(LabelDraw, AnImageFontLabelDrawsThroughTheTextHelpers) {
    // The fake image font: 8 pixels a character, 16 high.
    const std::shared_ptr<platform::Font> font = std::make_shared<platform::test::FakeFont>();
    const auto label = TLabel::CreateSpecial("abc", 100.4f, 200.0f, 1, 0, 1);
    label->Init(font, label->Color, nullptr, 0, nullptr, nullptr, "");
    EXPECT_EQ(label->H, 16.0f);
    label->Draw(0.0f, 0.0f, 1);
    const std::vector<DrawCall> texts = Calls(DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(texts[0].x, 88.0f) << "centred on 100.4, then rounded";
    EXPECT_EQ(texts[0].y, 192.0f);
    EXPECT_EQ(texts[0].state.imageFont, font);
    recorder->Clear();
    label->Alignment = 3;
    label->Draw(0.0f, 0.0f, 1);
    EXPECT_TRUE(recorder->Calls().empty()) << "an image font knows no vertical centring code";
}

} // namespace
