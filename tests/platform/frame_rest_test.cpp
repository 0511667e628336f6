/*
 * Draws small frames through the public drawing calls and counts what a recording backend
 * receives, to see when repeated frames stop being passed on. The fixture switches resting on;
 * Frame draws one picture and one text and flips, so a frame drawn in full counts 3 calls and a
 * rested one 0. ComesToRest repeats that frame until it rests, which the later tests need as their
 * starting point before they change, interrupt or switch off the resting.
 */
#include "draw_fixture.hpp"
#include "platform/draw.hpp"
#include "platform/frame_rest.hpp"
#include "platform/image.hpp"

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace platform;
using platform::test::DrawTest;

class RestingFrames : public DrawTest {
protected:
    RestingFrames() { RestRepeatedFrames(true); }

    // One frame of a picture and a clock; the calls the backend received for it.
    std::size_t Frame(const float x = 10.0f, const std::string& clock = "12:00") {
        // Emptied first, so that the count covers this frame alone.
        recorder->Clear();
        DrawImage(*picture, x, 20.0f);
        DrawText(clock, 0.0f, 0.0f);
        Flip(FlipSync::Immediate);
        return recorder->Calls().size();
    }

    // Two frames are drawn before the third can rest, so four tries leave one to spare. It draws
    // with Frame's defaults, and a later Frame() without arguments therefore repeats the resting
    // frame.
    bool ComesToRest() {
        for (int frame = 0; frame < 4; ++frame)
            if (Frame() == 0)
                return LastFlipRested();
        return false;
    }

    std::shared_ptr<Image> picture = Image::Create(Pixmap(4, 4, Argb(255, 9, 9, 9)));
};

TEST_F(RestingFrames, AFrameLikeTheOneBeforeReachesTheBackendNoMore) {
    EXPECT_EQ(Frame(), 3u);
    EXPECT_EQ(Frame(), 3u) << "only the second frame shows that the picture stands still";
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Frame(), 0u);
        EXPECT_TRUE(LastFlipRested());
    }
}

// While the player aims every frame differs, and most are let pass unkept; once the picture stands still
// the rest still begins within a few frames.
TEST_F(RestingFrames, APictureThatKeptChangingComesToRestSoonAfterItStandsStill) {
    for (const int moves : {3, 40, 41, 45}) {
        SCOPED_TRACE(moves);
        // The position runs from 0 to 44 at most, so no frame equals the one before it and none
        // already stands at the 100 used below.
        for (int frame = 0; frame < moves; ++frame) {
            EXPECT_EQ(Frame(float(frame)), 3u) << "a changing frame reaches the backend whole";
            EXPECT_FALSE(LastFlipRested());
        }
        int drawn = 0;
        // The limit of 100 makes a picture that does not come to rest fail the check below instead
        // of looping forever.
        while (Frame(100.0f) != 0 && drawn < 100)
            ++drawn;
        // The 2 are the frames that are drawn before a rest in any case, as the first test shows;
        // the remainder allows for frames let pass unkept.
        EXPECT_LE(drawn, FrameRest::kUnkeptFrames + 2);
        EXPECT_TRUE(LastFlipRested());
        EXPECT_EQ(Frame(101.0f), 3u) << "the next change is drawn at once";
    }
}

TEST_F(RestingFrames, WhateverChangesThePictureDrawsTheWholeFrameAtOnce) {
    const struct {
        const char* what;
        std::function<std::size_t()> frame;
    } cases[] = {
        {"the picture moves", [this] { return Frame(11.0f); }},
        {"the clock turns", [this] { return Frame(10.0f, "12:01"); }},
        {"the colour changes",
         [this] {
             SetAlpha(0.5f);
             return Frame();
         }},
        {"the picture's pixels change",
         [this] {
             picture->SetFramePixels(0, Pixmap(4, 4, Argb(255, 200, 9, 9)));
             return Frame();
         }},
        {"the picture's handle moves",
         [this] {
             picture->SetHandle(2.0f, 2.0f);
             return Frame();
         }},
        {"the window loses its picture",
         [this] {
             ForgetShownFrame();
             return Frame();
         }},
    };
    // New pixels and a moved handle stay with the picture for the rows that follow, so each row
    // first lets the frame come to rest again in its present look.
    for (const auto& change : cases) {
        SCOPED_TRACE(change.what);
        ResetDrawState();
        ASSERT_TRUE(ComesToRest());
        EXPECT_EQ(change.frame(), 3u);
        EXPECT_FALSE(LastFlipRested());
        EXPECT_EQ(recorder->Calls()[0].op, DrawOp::Image);
        EXPECT_EQ(recorder->Calls()[2].op, DrawOp::Flip);
    }
}

// A frame held back for comparison goes to the backend before anything reads it or takes a picture it draws
// away, in the order drawn.
TEST_F(RestingFrames, AHeldFrameIsHandedOnBeforeAGrabOrAPictureThatGoes) {
    ASSERT_TRUE(ComesToRest());
    recorder->Clear();
    DrawImage(*picture, 10.0f, 20.0f);
    GrabPixmap(0, 0, 2, 2);
    ASSERT_EQ(recorder->Calls().size(), 2u);
    EXPECT_EQ(recorder->Calls()[0].op, DrawOp::Image);
    EXPECT_EQ(recorder->Calls()[1].op, DrawOp::Grab);
    // Part of this frame has already reached the backend, so the flip can no longer treat it as a
    // repeat.
    Flip(FlipSync::Immediate);
    EXPECT_FALSE(LastFlipRested());

    ASSERT_TRUE(ComesToRest());
    recorder->Clear();
    auto passing = Image::Create(Pixmap(4, 4, Argb(255, 1, 2, 3)));
    // Serves only to compare addresses once the image is gone; it must not be dereferenced after
    // the reset.
    const Image* const drawn = passing.get();
    DrawImage(*passing, 0.0f, 0.0f);
    EXPECT_TRUE(recorder->Calls().empty()) << "held back while the frame may still repeat";
    passing.reset();
    ASSERT_EQ(recorder->Calls().size(), 1u);
    EXPECT_EQ(recorder->Calls()[0].image, drawn);
    Flip(FlipSync::Immediate);
    EXPECT_FALSE(LastFlipRested());
}

TEST_F(RestingFrames, SwitchedOffItHandsOnWhatItHeldAndDrawsEveryFrame) {
    ASSERT_TRUE(ComesToRest());
    recorder->Clear();
    DrawImage(*picture, 10.0f, 20.0f);
    // The held draw goes out at this call and does not wait for the flip.
    RestRepeatedFrames(false);
    EXPECT_EQ(recorder->Calls().size(), 1u);
    Flip(FlipSync::Immediate);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Frame(), 3u);
}

} // namespace
