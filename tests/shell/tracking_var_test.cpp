/*
 * Checks the text a tracking variable builds from its label and two values, the reset by Init, and
 * that Display draws this text once.
 */
#include "shell/tracking_var.hpp"

#include "common/text_look_fixture.hpp"

#include <gtest/gtest.h>

TEST(TrackingVar, GetDisplayPadsBothValuesButNeverShortensThem) {
    struct Case {
        int current;
        int maximum;
        const char* shown;
    };
    // Three digits are a minimum width: 3 becomes 003, while 1234 keeps its four digits even
    // though it exceeds the default limit of 999.
    const Case cases[] = {
        {3, 10, "Ticks   003/010"}, {1234, 5, "Ticks   1234/005"}, {0, 999, "Ticks   000/999"}};
    for (const Case& c : cases) {
        TTrackingVar var;
        var.Label = "Ticks   ";
        var.Current = c.current;
        var.maximum = c.maximum;
        EXPECT_EQ(var.GetDisplay(), c.shown);
    }
}

TEST(TrackingVar, InitClearsTheValuesAndRestoresTheDisplayWidth) {
    TTrackingVar var;
    // All four fields start away from their reset values, so a field Init left out would fail.
    var.Current = 7;
    var.maximum = 9;
    var.displayLimit = 99999;
    var.displayLimitChars = 5;
    var.Init();
    EXPECT_EQ(var.Current, 0);
    EXPECT_EQ(var.maximum, 0);
    EXPECT_EQ(var.displayLimit, 999);
    EXPECT_EQ(var.displayLimitChars, 3);
}

namespace {

class TrackingVarDisplayTest : public common::test::TextLookTest {};

} // namespace

TEST_F(TrackingVarDisplayTest, DisplayDrawsItsTextPlainlyInTheCurrentState) {
    platform::SetColor(0, 255, 0);
    platform::SetAlpha(0.5f);
    TTrackingVar var;
    var.Label = "Ticks   ";
    var.Current = 3;
    var.maximum = 10;
    var.Display(40, 50);
    const std::vector<platform::DrawCall> texts = CallsOf(platform::DrawOp::Text);
    // A single Text call rules out a shadow, and the green at half alpha shows that Display leaves
    // the caller's drawing state in force.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Ticks   003/010");
    EXPECT_EQ(texts[0].x, 40.0f);
    EXPECT_EQ(texts[0].y, 50.0f);
    EXPECT_EQ(texts[0].state.color, (platform::Rgb{0, 255, 0}));
    EXPECT_FLOAT_EQ(texts[0].state.alpha, 0.5f);
}
