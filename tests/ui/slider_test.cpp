#include "ui/slider.hpp"

#include "resources/game_image.hpp"
#include "widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The options screen's slider: a bar 244 x 20 at (356, 205) whose borders of 22 leave a value range of
// 200 pixels from x 378 to 578, a dot 20 pixels wide, and no rows above or below the bar.
class Slider : public WidgetFixture {
protected:
    std::shared_ptr<TSlider> Make(const int borderY) const {
        WritePicture("slider", 244, 20, "data/graphics/");
        WritePicture("marker", 20, 20, "data/graphics/");
        return TSlider::CreateSpecial("slider", "marker", 356, 205, 22, "soundslider", borderY);
    }

    std::shared_ptr<TSlider> slider = Make(0);
};

TEST_F(Slider, StartsActiveAtFiftyWithTheDotOnTheBarsTop) {
    EXPECT_EQ(slider->name, "SOUNDSLIDER");
    EXPECT_EQ(slider->active, 1);
    EXPECT_EQ(slider->Value, 50);
    EXPECT_EQ(slider->w, 244);
    EXPECT_EQ(slider->DotX, 478 - 10);
    EXPECT_EQ(slider->DotY, 205);
}

TEST_F(Slider, SetValueClampsAndCentresTheDotOnTheValue) {
    struct Case {
        int value;
        int stored;
        int dotCentre;
    };
    for (const Case c : {Case{-5, 0, 378}, Case{150, 100, 578}, Case{25, 25, 428}}) {
        SCOPED_TRACE(c.value);
        slider->SetValue(c.value);
        EXPECT_EQ(slider->Value, c.stored);
        EXPECT_EQ(slider->DotX + 10, c.dotCentre);
    }
}

TEST_F(Slider, AHeldButtonSetsTheValueUnderThePointer) {
    struct Case {
        int x;
        int y;
        int result;
        int value;
    };
    const Case cases[] = {
        {346, 210, 1, 0},                       // the first of 10 pixels of slack before the bar
        {378, 210, 1, 0},                       // on the left border
        {478, 205, 1, 50},                      // halfway
        {477, 224, 1, 50},                      // 49.5 rounds up; the bar's last row
        {476, 210, 1, 49},  {578, 210, 1, 100}, // on the right border
        {609, 210, 1, 100},                     // the last pixel of slack after the bar
        {610, 210, 0, 33},  {345, 210, 0, 33},  {400, 204, 0, 33}, // above the bar
        {400, 225, 0, 33},                                         // below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        slider->SetValue(33);
        Point(c.x, c.y);
        Press(2);
        EXPECT_EQ(slider->Manage(), c.result);
        EXPECT_EQ(slider->Value, c.value);
        EXPECT_EQ(slider->MouseOver, c.result);
    }
}

TEST_F(Slider, WithoutAHeldButtonOnlyTheHoverCounts) {
    Point(478, 210);
    EXPECT_EQ(slider->Manage(), 0);
    EXPECT_EQ(slider->MouseOver, 1);
    EXPECT_EQ(slider->Value, 50);
    slider->active = 0;
    Press(1);
    EXPECT_EQ(slider->Manage(), 0);
    EXPECT_EQ(slider->Value, 50);
}

TEST_F(Slider, TheDefaultVerticalBorderAddsFiveRowsAboveAndBelow) {
    const auto roomy = Make(5);
    for (const int y : {200, 229}) {
        Point(400, y);
        Press(1);
        EXPECT_EQ(roomy->Manage(), 1) << y;
    }
    Point(400, 199);
    EXPECT_EQ(roomy->Manage(), 0);
}

TEST_F(Slider, DrawsTheBarAndThenTheDotWhereSetValueLastPutIt) {
    slider->x = 300.0f;
    slider->y = 100.0f;
    EXPECT_EQ(slider->Draw(), 0);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].image, slider->image->image.get());
    EXPECT_EQ(Calls()[0].x, 300.0f);
    EXPECT_EQ(Calls()[0].state.blend, platform::BlendMode::Alpha);
    EXPECT_EQ(Calls()[1].image, slider->DotImage->image.get());
    EXPECT_EQ(Calls()[1].x, 468.0f);
    EXPECT_EQ(Calls()[1].y, 205.0f);
    slider->active = 0;
    recorder->Clear();
    slider->Draw();
    EXPECT_TRUE(Calls().empty());
}

} // namespace
