#include "unused/ui/vl_slider.hpp"

#include "resources/game_image.hpp"
#include "ui/widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bar 200 x 20 at (300, 100) whose borders of 10 leave a value range of 180 pixels, its full track of
// the same size, and a dot 16 wide standing 3 pixels below the bar's top.
class SpriteSlider : public WidgetFixture {
protected:
    SpriteSlider() {
        WritePicture("bar", 200, 20, "data/graphics/");
        WritePicture("barfull", 200, 20, "data/graphics/");
        WritePicture("dot", 16, 26, "data/graphics/");
        slider = VLSlider::CreateSpecial("bar", "dot", 300, 100, 10, "music", 5, "barfull", 3);
    }

    std::shared_ptr<VLSlider> slider;
};

TEST_F(SpriteSlider, StartsAtFiftyWithTheTrackFilledToTheDot) {
    EXPECT_EQ(slider->name, "MUSIC");
    EXPECT_EQ(slider->active, 1);
    EXPECT_EQ(slider->Value, 50);
    EXPECT_EQ(slider->FullX, 100);
    EXPECT_EQ(slider->DotX, 300 + 100 - 8);
    EXPECT_EQ(slider->DotY, 103);
    slider->SetValue(150);
    EXPECT_EQ(slider->Value, 100);
    EXPECT_EQ(slider->FullX, 190);
    slider->SetValue(-5);
    EXPECT_EQ(slider->Value, 0);
    EXPECT_EQ(slider->FullX, 10);
}

TEST_F(SpriteSlider, AHeldButtonOnTheBarSetsTheValue) {
    struct Case {
        int x;
        int y;
        int result;
        int value;
    };
    const Case cases[] = {
        {290, 110, 1, 0},   // 10 pixels left of the bar
        {490, 110, 1, 100}, // exactly on the right border
        {355, 95, 1, 25},   // the hot area's top row
        {355, 125, 0, 33},  // below it
        {289, 110, 0, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        slider->SetValue(33);
        Point(c.x, c.y);
        Press(1);
        NextTick(); // a button pressed earlier and still held counts too
        EXPECT_EQ(slider->Manage(), c.result);
        EXPECT_EQ(slider->Value, c.value);
    }
    Point(400, 110);
    EXPECT_EQ(slider->Manage(), 0);
    EXPECT_EQ(slider->MouseOver, 1);
}

TEST_F(SpriteSlider, DrawsTheBarTheFilledPartAndTheDot) {
    slider->SetValue(25);
    slider->Draw();
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[0].image, slider->image->image.get());
    EXPECT_EQ(Calls()[1].op, platform::DrawOp::ImageRect);
    EXPECT_EQ(Calls()[1].image, slider->FullImage->image.get());
    EXPECT_EQ(Calls()[1].x, 300.0f);
    EXPECT_EQ(Calls()[1].source, (platform::Rect{0.0f, 0.0f, 55.0f, 20.0f}));
    EXPECT_EQ(Calls()[2].image, slider->DotImage->image.get());
    EXPECT_EQ(Calls()[2].x, 347.0f);
    EXPECT_EQ(Calls()[2].y, 103.0f);
    slider->active = 0;
    recorder->Clear();
    slider->Draw();
    EXPECT_TRUE(Calls().empty());
}

} // namespace
