#include "ui/scroll_bar.hpp"

#include "resources/game_image.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"
#include "widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A vertical bar at (500, 100): a slider 20 x 30 on a track of 130, so 100 pixels of travel for the
// values 0 to 10, with arrows 16 x 12 ("up" with a disabled picture) above and below the track.
class ScrollBar : public WidgetFixture {
protected:
    ScrollBar() {
        WritePicture("knob", 20, 30, "data/graphics/");
        for (const char* name : {"up", "upmo", "up_disabled", "down", "downmo"}) {
            WritePicture(name, 16, 12);
        }
        WriteSound("buttonmo");
        WriteSound("buttonclick");
        game->MouseActive = 1;
        bar = TScrollBar::Create(TGameImage::Create(game->ImagePath + "knob.png", -1, 0), 130, 10.0, 500.0f,
                                 100.0f, 1);
        bar->SetArrows("up", "down", 200);
    }

    // A press of the left button at (x, y) in a tick of its own, released afterwards.
    void ClickAt(const int x, const int y) {
        Point(x, y);
        Press(1);
        bar->Manage();
        Point(x, y);
        bar->Manage();
    }

    std::unique_ptr<TScrollBar> bar;
};

TEST_F(ScrollBar, ANegativeMaximumBecomesZeroAndPinsTheSlider) {
    const auto flat = TScrollBar::Create(bar->Slider, 130, -3.0, 0.0f, 0.0f, 1);
    EXPECT_EQ(flat->ValueMax, 0.0);
    flat->SliderSetPosition(4.0);
    EXPECT_EQ(flat->SliderPosition, 0);
    flat->SliderPosition = 50;
    flat->ValueCalc();
    EXPECT_EQ(flat->ValuePrecise, 0.0);
}

TEST_F(ScrollBar, ArrowsSitAtTheEndsOfTheTrackAndStepTheValueWithinItsRange) {
    const auto up = bar->Menu->FindButton("up");
    const auto down = bar->Menu->FindButton("down");
    EXPECT_EQ(up->x, 502.0f);
    EXPECT_EQ(up->y, 88.0f);
    EXPECT_EQ(down->y, 230.0f);
    EXPECT_EQ(up->Disabled, 1);

    bar->ValueMax = 2.5;
    struct Step {
        int x;
        int y;
        double precise;
        int value;
        int position;
    };
    const Step steps[] = {
        {505, 90, 0.0, 0, 0},    // up at 0 does nothing
        {505, 235, 1.0, 1, 40},  // down
        {505, 235, 2.0, 2, 80},  // down
        {505, 235, 2.5, 3, 100}, // down stops at the maximum
        {505, 235, 2.5, 3, 100}, // and goes no further
        {505, 90, 1.5, 2, 60},   // up
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.y << " to " << step.precise);
        ClickAt(step.x, step.y);
        EXPECT_EQ(bar->ValuePrecise, step.precise);
        EXPECT_EQ(bar->Value, step.value);
        EXPECT_EQ(bar->SliderPosition, step.position);
    }
    EXPECT_EQ(up->Disabled, 0);
    EXPECT_EQ(down->Disabled, 0); // it has no disabled picture
}

TEST_F(ScrollBar, DraggingTheSliderSetsTheValueAndStopsAtTheTrackEnds) {
    Point(510, 105);
    Press(1);
    bar->Manage();
    EXPECT_EQ(bar->SliderSelected, 1);
    EXPECT_EQ(bar->SliderOffset, 5);
    EXPECT_EQ(bar->SliderPosition, 0); // grabbing does not move it
    struct Drag {
        int y;
        int position;
        int value;
    };
    for (const Drag drag : {Drag{155, 50, 5}, Drag{400, 100, 10}, Drag{20, 0, 0}, Drag{128, 23, 2}}) {
        SCOPED_TRACE(drag.y);
        NextTick();
        game->Mouse->y = drag.y;
        game->Mouse->x = 900; // off the slider's column: the drag holds on
        bar->Manage();
        EXPECT_EQ(bar->SliderPosition, drag.position);
        EXPECT_EQ(bar->Value, drag.value);
        EXPECT_FLOAT_EQ(bar->SliderGlow, 0.5f);
    }
    EXPECT_DOUBLE_EQ(bar->ValuePrecise, 2.3);
    Point(900, 128);
    bar->Manage();
    EXPECT_EQ(bar->SliderSelected, 0);
    for (int tick = 0; tick < 24; ++tick) {
        bar->Manage();
    }
    EXPECT_GT(bar->SliderGlow, 0.0f);
    bar->Manage();
    EXPECT_FLOAT_EQ(bar->SliderGlow, 0.0f);
}

TEST_F(ScrollBar, DrawsTheArrowsThenTheSliderWithItsGlowAtTheScaledPosition) {
    bar->SliderPosition = 40;
    bar->Scale = 0.5f;
    bar->SliderGlow = 0.25f;
    bar->Draw();
    ASSERT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[2].image, bar->Slider->image.get());
    EXPECT_EQ(Calls()[2].y, 120.0f);
    EXPECT_FLOAT_EQ(Calls()[2].state.scaleX, 0.5f);
    EXPECT_EQ(Calls()[3].state.blend, platform::BlendMode::Light);
    EXPECT_FLOAT_EQ(Calls()[3].state.alpha, 0.25f);
    EXPECT_FLOAT_EQ(platform::CurrentDrawState().scaleX, 1.0f);
    EXPECT_FLOAT_EQ(platform::CurrentDrawState().alpha, 1.0f);
}

} // namespace
