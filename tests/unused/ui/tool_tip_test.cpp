/*
 * Takes a tool tip through its life: the pointer rests on a target, the tip comes up with a sound,
 * fades in, and fades out once the pointer leaves. Collide is called once a tick with whether the
 * pointer is on the target; it counts the rest, moves the fade and places the tip. SetText wraps a
 * text to the drawing width but is refused while a fading tip is visible. Draw paints the picture
 * and text at the current fade level.
 */
#include "unused/ui/tool_tip.hpp"

#include "common/text_drawing.hpp"
#include "gfx/color.hpp"
#include "resources/game_image.hpp"
#include "ui/block_bitmap_font.hpp"
#include "ui/font_style.hpp"
#include "ui/widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A tip on a 120 x 40 picture with the block bitmap font in white, a pointer picture 20 high, and the
// game's channel pool for the tip's sound.
class ToolTip : public WidgetFixture {
protected:
    ToolTip() {
        WritePicture("tip", 120, 40, "data/graphics/");
        WriteSound("tip");
        MakeChannelPool();
        game->Mouse->h = 20;
        tip.image = TGameImage::Create(game->ImagePath + "tip.png", -1, 0);
        // The font has to be there before SetText, which throws without a bitmap font.
        tip.Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0,
                                 ui::test::MakeBlockFont(), nullptr, "");
        tip.ToolTipSound = TGameSound::Create(game->SoundPath + "tip.wav", 0);
        tip.SetText("Hint");
    }

    // `ticks` logic ticks with the pointer on (1) or off (0) the target.
    void Ticks(const int ticks, const int hovering) {
        for (int tick = 0; tick < ticks; ++tick) {
            tip.Collide(hovering);
        }
    }

    TToolTip tip;
};

TEST_F(ToolTip, ComesUpOnTheFiftyFirstRestingTickFadesInAndFadesOutAfterLeaving) {
    Point(100, 100);
    Ticks(50, 1);
    EXPECT_EQ(tip.Visible, 0);
    EXPECT_FLOAT_EQ(tip.FadeLevel, 0.0f);
    // The first 50 ticks fill the counter; this one finds it full, shows the tip and makes the
    // first fade step of 0.02.
    Ticks(1, 1);
    EXPECT_EQ(tip.Visible, 1);
    EXPECT_FLOAT_EQ(tip.FadeLevel, 0.02f);
    EXPECT_FLOAT_EQ(tip.CollideCounter, 50.0f);
    Ticks(48, 1);
    EXPECT_LT(tip.FadeLevel, 1.0f);
    // Fifty steps of 0.02 should give 1; the tick to spare covers float rounding, and the level is
    // capped at 1.
    Ticks(2, 1);
    EXPECT_FLOAT_EQ(tip.FadeLevel, 1.0f);
    EXPECT_EQ(game->Names(), (std::vector<std::string>{"TIP"})); // once, not on every shown tick

    Ticks(1, 0);
    EXPECT_FLOAT_EQ(tip.CollideCounter, 0.0f);
    // The fade-out takes 0.04 a tick, so after 24 ticks about 0.04 is left and the 25th should
    // empty it.
    Ticks(23, 0);
    EXPECT_EQ(tip.Visible, 1); // 24 ticks into the fade-out
    Ticks(2, 0);
    EXPECT_EQ(tip.Visible, 0);
    EXPECT_FLOAT_EQ(tip.FadeLevel, 0.0f);
}

TEST_F(ToolTip, ComingBackDuringTheFadeOutNeedsTheWholeRestAgain) {
    // The argument is in milliseconds, 5 to a tick.
    tip.SetCollideCounterMax(50); // 10 ticks
    EXPECT_EQ(tip.CollideCounterMax, 10);
    Point(100, 100);
    Ticks(100, 1);
    Ticks(5, 0);
    EXPECT_FLOAT_EQ(tip.FadeLevel, 0.8f);
    Ticks(10, 1); // the rest starts over while the fade-out goes on
    // Ten steps of 0.04 take 0.8 down to 0.4; the next tick finds the rest complete and the level
    // climbs by 0.02 again.
    EXPECT_NEAR(tip.FadeLevel, 0.4f, 1e-5f);
    Ticks(1, 1);
    EXPECT_NEAR(tip.FadeLevel, 0.42f, 1e-5f);
    EXPECT_EQ(game->Names().size(), 1u); // it never went away, so it did not come up again
}

TEST_F(ToolTip, WithoutFadingItComesAndGoesAtOnce) {
    tip.Fade = 0;
    Point(100, 100);
    Ticks(51, 1);
    EXPECT_EQ(tip.Visible, 1);
    // Without fading, even a visible tip takes a new text.
    EXPECT_EQ(tip.SetText("Other"), 1);
    EXPECT_EQ(tip.Text, "Other");
    Ticks(1, 0);
    EXPECT_EQ(tip.Visible, 0);
    EXPECT_FLOAT_EQ(tip.FadeLevel, 0.0f);
}

TEST_F(ToolTip, SitsBesideThePointerAndKeepsOffTheRightAndBottomEdges) {
    struct Case {
        const char* name;
        int mouseX;
        int mouseY;
        int above;
        float x;
        float y;
    };
    // The tip's top is the pointer's y plus its height of 20 and 5 more: 534 gives 559, and 559 +
    // 40 = 599 is still inside 600. At 535 the bottom would be 600, so the tip moves above the
    // pointer, to 535 - 40 - 5 = 490.
    const Case cases[] = {
        {"below and right of the pointer", 100, 100, 0, 107.0f, 125.0f},
        {"just fits on the right", 679, 100, 0, 686.0f, 125.0f},
        {"would touch the right edge", 680, 100, 0, 680.0f, 125.0f},
        {"just fits below", 100, 534, 0, 107.0f, 559.0f},
        {"would touch the bottom edge", 100, 535, 0, 107.0f, 490.0f},
        {"always above", 100, 100, 1, 107.0f, 55.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TToolTip placed;
        placed.image = tip.image;
        placed.XOffset = 7;
        placed.AlwaysShowAboveMouse = c.above;
        Point(c.mouseX, c.mouseY);
        // One tick is enough, since the tip is placed while it is still waiting to come up.
        placed.Collide(1);
        EXPECT_EQ(placed.x, c.x);
        EXPECT_EQ(placed.y, c.y);
    }
}

TEST_F(ToolTip, StaysWhereItCameUpUnlessItFollowsThePointer) {
    for (const int once : {1, 0}) {
        SCOPED_TRACE(once);
        TToolTip moving;
        moving.image = tip.image;
        moving.SetCoordsOnceOnly = once;
        Point(100, 100);
        for (int tick = 0; tick < 51; ++tick) {
            moving.Collide(1);
        }
        Point(300, 200);
        moving.Collide(1);
        EXPECT_EQ(moving.x, once == 1 ? 100.0f : 300.0f);
    }
}

TEST_F(ToolTip, KeepsItsTextWhileItFadesAndTakesANewOneOnceGone) {
    Point(100, 100);
    Ticks(100, 1);
    EXPECT_EQ(tip.SetText("Other"), 0);
    Ticks(5, 0);
    EXPECT_EQ(tip.SetText("Other"), 0);
    EXPECT_EQ(tip.Text, "Hint");
    EXPECT_EQ(tip.TextWrapped, (std::vector<std::string>{"Hint"}));
    // With the 5 ticks before, this is more than the 25 a full fade-out takes.
    Ticks(30, 0);
    EXPECT_EQ(tip.SetText("Two words"), 1);
    EXPECT_EQ(tip.TextWrapped, (std::vector<std::string>{"Two words"}));
    tip.TextDrawWidth = 50; // "Two words" measures 90
    // Setting the same text again wraps it to the new width: "words" is 50 wide and just fits on a
    // line of its own.
    tip.SetText("Two words");
    EXPECT_EQ(tip.TextWrapped, (std::vector<std::string>{"Two", "words"}));
}

TEST_F(ToolTip, DrawsThePictureAndItsCentredTextAtTheFadeLevel) {
    EXPECT_EQ(tip.Draw(), 0);
    EXPECT_TRUE(Calls().empty());
    Point(100, 100);
    Ticks(51, 1);
    EXPECT_EQ(tip.Draw(), 1);
    ASSERT_EQ(Calls().size(), 5u); // the picture and the four letters of "Hint"
    EXPECT_EQ(Calls()[0].image, tip.image->image.get());
    EXPECT_EQ(Calls()[0].x, 100.0f);
    EXPECT_EQ(Calls()[0].y, 125.0f);
    EXPECT_FLOAT_EQ(Calls()[0].state.alpha, 0.02f);
    EXPECT_FLOAT_EQ(Calls()[1].state.alpha, 0.02f);
    EXPECT_EQ(Calls()[1].x, 100.0f + 60.0f - 20.0f + 1.0f); // "Hint" is 40 wide, centred on the picture
    // Draw puts the shared alpha values back to 1, or whatever is drawn next would be almost
    // invisible.
    EXPECT_FLOAT_EQ(platform::CurrentDrawState().alpha, 1.0f);
    EXPECT_FLOAT_EQ(textDrawingState().ccTextAlpha, 1.0f);
}

TEST_F(ToolTip, TextNeedsABitmapFont) {
    tip.Font->BitmapFont = nullptr;
    EXPECT_THROW(tip.SetText("Hint"), std::logic_error);
}

} // namespace
