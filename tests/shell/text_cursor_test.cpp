/*
 * Checks where a text cursor writes and how it moves, by reading back the recorded Text calls.
 */
#include "shell/text_cursor.hpp"

#include "common/text_look_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using platform::DrawCall;
using platform::DrawOp;
using platform::Rgb;

class TextCursorTest : public common::test::TextLookTest {};

} // namespace

TEST(TextCursor, StartsAtTheCornerWithALineGapOf20AndNoShadow) {
    const TTextCursor cursor;
    EXPECT_EQ(cursor.x, 0);
    EXPECT_EQ(cursor.y, 0);
    EXPECT_EQ(cursor.linegap, 20);
    EXPECT_EQ(cursor.Shadow, 0);
}

// OutputNL moves down one gap after writing, Output does not. From y 20 with a gap of 12 the lines
// stand at 20, 32 and 44, and the cursor stays at 44.
TEST_F(TextCursorTest, OutputNLWritesLinesOneGapApartAtUnroundedPositions) {
    TTextCursor cursor;
    cursor.Init(10, 20, 12);
    cursor.OutputNL("one");
    cursor.OutputNL("two");
    cursor.Output("three");
    const std::vector<DrawCall> texts = CallsOf(DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    const char* const words[] = {"one", "two", "three"};
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(texts[line].text, words[line]);
        EXPECT_EQ(texts[line].x, 10.0f);
        EXPECT_EQ(texts[line].y, 20.0f + 12.0f * static_cast<float>(line));
    }
    EXPECT_EQ(cursor.y, 44);
}

TEST_F(TextCursorTest, ShadowOneDrawsTheGameShadowFirst) {
    platform::SetColor(255, 0, 0);
    TTextCursor cursor;
    cursor.Init(10, 20, 12);
    cursor.Shadow = 1;
    cursor.Output("hi");
    const std::vector<DrawCall> texts = CallsOf(DrawOp::Text);
    // One Output with a shadow makes two Text calls: first the black copy, 2 right and 2 down at
    // (12, 22), then the text at (10, 20) in the colour set before, which the shadow must
    // therefore restore.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 12.0f);
    EXPECT_EQ(texts[0].y, 22.0f);
    EXPECT_EQ(texts[0].state.color, (Rgb{0, 0, 0}));
    EXPECT_FLOAT_EQ(texts[0].state.alpha, 0.8f);
    EXPECT_EQ(texts[1].x, 10.0f);
    EXPECT_EQ(texts[1].state.color, (Rgb{255, 0, 0}));
}
