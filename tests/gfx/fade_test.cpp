/*
 * Runs the screen fades against a recorded display and a clock the tests control, then reads the
 * frames back from the recorded calls. TFade and ccFadeScreen loop until their time is up, so the
 * clock has to advance by itself on every reading; one reading goes with one frame. TFade must be
 * reset, as Init does, before a run, since time is measured from there. TCrossFade instead
 * advances with the game's ticks through Manage and never reads that clock.
 */
#include "gfx/fade.hpp"

#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "gfx/animation.hpp"
#include "gfx/cross_fade.hpp"
#include "gfx/sprite_fixture.hpp"
#include "platform/audio.hpp"
#include "unused/gfx/fade_screen.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using platform::BlendMode;
using platform::DrawCall;
using platform::DrawOp;

constexpr int kKeyA = 65;

// A recorded display and a millisecond clock that moves on by `step` at every reading, starting at 0; a key
// can be pressed from inside a chosen reading, as if the player pressed it while that frame was drawn.
class Fade : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        FlushKeys();
        // The wired function refers to this fixture, so TearDown has to take it out before the
        // fixture is gone.
        WireGameClock([this] { return Read(); });
    }
    void TearDown() override {
        WireGameClock({});
        // Key state is shared by the whole program, so a press left over here could end a fade in
        // a later test.
        FlushKeys();
        SpriteFixture::TearDown();
    }

    std::uint32_t Read() {
        ++reads;
        // A fade whose time stands still or runs backwards would go on for ever.
        if (reads > kMostReads) {
            throw std::runtime_error("the fade never ended");
        }
        // The press is stored before the time is returned, so the code that asked for the time can
        // already see it.
        if (reads == pressAtRead) {
            ccPutKeyDown(kKeyA);
        }
        const std::uint32_t now = clock;
        // Unsigned arithmetic lets the clock wrap to 0 past its largest value, which one of the
        // tests relies on.
        clock += step;
        return now;
    }

    static std::shared_ptr<platform::Image> Blank(const int w, const int h) {
        return platform::Image::CreateBlank(w, h);
    }

    // The alpha of every drawing of the image, in order.
    std::vector<float> AlphasOf(const std::shared_ptr<platform::Image>& image) const {
        std::vector<float> alphas;
        for (const DrawCall& call : Calls()) {
            // Images are told apart by address, so the picture has to stay alive until its calls
            // have been read.
            if (call.op == DrawOp::Image && call.image == image.get()) {
                alphas.push_back(call.state.alpha);
            }
        }
        return alphas;
    }

    int Count(const DrawOp op) const {
        int count = 0;
        for (const DrawCall& call : Calls()) {
            count += call.op == op ? 1 : 0;
        }
        return count;
    }

    static void ExpectSolidState() {
        const platform::DrawState& state = platform::CurrentDrawState();
        EXPECT_EQ(state.blend, BlendMode::Solid);
        EXPECT_EQ(state.alpha, 1.0f);
        EXPECT_EQ(state.color, (platform::Rgb{255, 255, 255}));
    }

    // The longest run takes about a dozen readings, so only a loop that does not end gets this
    // far.
    static constexpr int kMostReads = 1000;
    std::uint32_t clock = 0;
    std::uint32_t step = 250;
    int reads = 0;
    int pressAtRead = -1;
    TFade fade;
};

using CrossFade = SpriteFixture;

} // namespace

TEST_F(Fade, FadeRunsPastItsLengthAndEndsOnTheFullOrEmptyPicture) {
    const struct {
        int out;
        std::vector<float> alphas; // a frame every 250 ms of a 2000 ms fade, the last one past the end
    } cases[] = {
        {0, {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.0f}},
        {1, {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f, 0.0f}},
    };
    // Init reads time 0 and the frames read 250, 500 and so on. At 2000 the fade has reached its
    // length but not passed it, so a ninth frame follows at 2250 with the ratio held at its end
    // value.
    for (const auto& c : cases) {
        recorder->Clear();
        clock = 0;
        const auto picture = Blank(64, 32);
        fade.Init(2000.0f, picture, nullptr);
        EXPECT_EQ(fade.FadeDo(c.out), 1);
        EXPECT_EQ(AlphasOf(picture), c.alphas) << c.out;
        EXPECT_EQ(Count(DrawOp::Cls), 9);
        EXPECT_EQ(Count(DrawOp::Flip), 9);
        EXPECT_FLOAT_EQ(fade.Ratio, c.out == 0 ? 1.0f : 0.0f);
        ExpectSolidState();
    }
}

TEST_F(Fade, TimesInWholeMillisecondsAfterDaysOfUptimeAndAcrossTheClockWrap) {
    const struct {
        const char* what;
        std::uint32_t start;
    } cases[] = {
        {"35 days up", 3000000000u},
        {"the count wraps during the fade", 0xFFFFFFFFu - 30u},
    };
    // A float near 3000000000 can only step by 256, so times turned into floats before subtracting
    // would lose the 10 ms steps. In the second case the fourth frame reads 9 after the wrap, and
    // only an unsigned subtraction gives its 40 ms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->Clear();
        clock = c.start;
        step = 10;
        reads = 0;
        const auto picture = Blank(8, 8);
        fade.Init(100.0f, picture, nullptr);
        fade.Background = Blank(1600, 1200);
        // The scroll adds to the position, so it has to be put back before each case. The last
        // frame comes 110 ms after the Reset, hence 110 pixels.
        fade.BackgroundX = 0.0f;
        fade.BackgroundXSpeed = 1000.0f; // a pixel a millisecond
        EXPECT_EQ(fade.FadeDo(0), 1);
        EXPECT_EQ(AlphasOf(picture),
                  (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f}));
        EXPECT_NEAR(fade.BackgroundX, 110.0f, 0.01f);
        fade.Background = nullptr;
    }
}

TEST_F(Fade, APressEndsTheFadeAtItsNextPassButOneMadeBeforeItStartsIsDropped) {
    const struct {
        int pressAtRead; // 1 is the Reset before the run
        int result;
        int frames;
    } cases[] = {{1, 1, 9}, {3, -1, 2}, {2, -1, 1}};
    // FadeDo looks for a key at the start of a pass, before that pass reads the clock. A press
    // during reading 2 therefore still lets that frame be drawn, giving one flip, and one during
    // reading 3 gives two.
    for (const auto& c : cases) {
        recorder->Clear();
        clock = 0;
        reads = 0;
        pressAtRead = c.pressAtRead;
        fade.Init(2000.0f, Blank(8, 8), nullptr);
        EXPECT_EQ(fade.FadeDo(0), c.result) << c.pressAtRead;
        EXPECT_EQ(Count(DrawOp::Flip), c.frames) << c.pressAtRead;
        EXPECT_EQ(KeyHit(kKeyA), 0) << "the press is used up";
        ExpectSolidState();
    }
}

TEST_F(Fade, AFinishedFadeRunAgainWithoutResetEndsAtOnce) {
    fade.Init(500.0f, Blank(8, 8), nullptr);
    EXPECT_EQ(fade.FadeDo(0), 1);
    recorder->Clear();
    // Without a Reset the fade still counts as over, so the call returns 1 and draws nothing, even
    // in the other direction.
    EXPECT_EQ(fade.FadeDo(1), 1);
    EXPECT_TRUE(Calls().empty());
    fade.Reset();
    fade.FadeDo(1);
    EXPECT_FALSE(Calls().empty());
}

TEST_F(Fade, WaitHoldsThePictureAndAPressEndsItBeforeTheNextFrame) {
    const struct {
        int pressAtRead; // 1 is Init's Reset, 2 the wait's own
        int result;
        int frames;
    } cases[] = {{-1, 0, 5}, {3, -1, 0}, {4, -1, 1}};
    // A wait gives 0 when its time runs out and -1 on a press. Its own start is at 250, so the
    // frames fall at 500 to 1500, the last one 1250 ms in. The key is checked between the reading
    // and the drawing: a press in reading 3 leaves no frame at all.
    for (const auto& c : cases) {
        recorder->Clear();
        clock = 0;
        reads = 0;
        pressAtRead = c.pressAtRead;
        const auto picture = Blank(8, 8);
        fade.Init(2000.0f, picture, nullptr);
        EXPECT_EQ(fade.WaitForTime(1000.0f), c.result);
        EXPECT_EQ(fade.Out, -1);
        EXPECT_EQ(AlphasOf(picture), std::vector<float>(std::size_t(c.frames), 1.0f));
        EXPECT_EQ(Count(DrawOp::Flip), c.frames);
    }
}

TEST_F(Fade, BackgroundScrollsZoomsAndFadesAtTheEndsOfTheFade) {
    const struct {
        int out;
        float fadeTime;
        float elapsed;
        float alpha; // as drawn
    } cases[] = {
        {1, 500, 1000, 1.0f}, {1, 500, 1500, 1.0f}, {1, 500, 1750, 0.5f}, {1, 500, 2000, 0.0f},
        {0, 500, 250, 0.5f},  {0, 500, 1000, 1.0f}, {-1, 500, 10, 1.0f},  {0, 0, 0, 1.0f},
        {1, 0, 1999, 1.0f},   {1, 0, 2000, 0.0f},
    };
    fade.Length = 2000.0f;
    fade.Background = Blank(1600, 1200);
    fade.BackgroundXSpeed = 20.0f;
    fade.BackgroundYSpeed = -10.0f;
    fade.BackgroundZoomSpeed = 0.5f;
    // When fading out, the background goes during the last 500 ms: at 1750 of 2000 its alpha is
    // 250 / 500. When fading in, it comes during the first 500 ms, and with Out at -1 it stays
    // full. A fade time of 0 must not be divided by: the background stays full until the end and
    // then vanishes.
    for (const auto& c : cases) {
        recorder->Clear();
        fade.BackgroundX = 0.0f;
        fade.BackgroundY = 0.0f;
        fade.BackgroundZoom = 1.0f;
        fade.LastTime = 1000;
        fade.Out = c.out;
        fade.BackgroundFadeTime = c.fadeTime;
        // Movement depends on the time since LastTime, here 2 s: x becomes 40, y -20 and the zoom
        // 1 + 0.5 * 2 = 2. The second argument only decides the alpha.
        fade.MoveBackground(3000, c.elapsed);
        EXPECT_EQ(fade.LastTime, 3000u);
        fade.Draw();
        ASSERT_EQ(AlphasOf(fade.Background).size(), 1u);
        EXPECT_FLOAT_EQ(AlphasOf(fade.Background)[0], c.alpha) << c.out << " " << c.elapsed;
        const DrawCall& drawn = Calls()[1];
        EXPECT_FLOAT_EQ(drawn.x, -80.0f); // scrolled 40 pixels in 2 s, at twice the size
        EXPECT_FLOAT_EQ(drawn.y, 40.0f);
        EXPECT_FLOAT_EQ(drawn.state.scaleX, 2.0f);
    }
    // The doubled scale must not leak into whatever is drawn next.
    EXPECT_EQ(platform::CurrentDrawState().scaleX, 1.0f);
}

TEST_F(Fade, ChannelFollowsThePictureAtTheSoundVolume) {
    gameHost->SoundVolume = 80;
    fade.Channel = platform::AllocChannel();
    fade.Ratio = 0.5f;
    fade.Draw();
    // The ratio of 0.5 times the sound volume of 80% gives 0.4.
    EXPECT_FLOAT_EQ(fade.Channel->Volume(), 0.4f);
    fade.Zero();
    EXPECT_FLOAT_EQ(fade.Channel->Volume(), 0.0f);
}

TEST_F(Fade, CentreImagePlacesTheTopLeftCornerRoundingDown) {
    fade.Init(100.0f, Blank(300, 101), nullptr);
    fade.CentreImage();
    // On the 800 by 600 screen this is (800 - 300) / 2 = 250 and (600 - 101) / 2 = 249.5, cut to
    // 249.
    EXPECT_EQ(fade.X, 250);
    EXPECT_EQ(fade.Y, 249);
    fade.Full();
    EXPECT_EQ(Calls().back().op, DrawOp::Flip);
    EXPECT_EQ(AlphasOf(fade.Image), std::vector<float>{1.0f});
    EXPECT_EQ(Calls()[1].x, 250.0f);
}

TEST_F(Fade, ScreenFadeRunsOverAGrabOfTheScreenAndLeavesItsEndState) {
    const struct {
        int out;
        float last;
    } cases[] = {{1, 0.0f}, {0, 1.0f}};
    for (const auto& c : cases) {
        recorder->Clear();
        // A blend other than solid is set first, so that the check at the end shows the fade
        // itself left it solid.
        platform::SetBlend(BlendMode::Alpha);
        EXPECT_EQ(ccFadeScreen(500, c.out, nullptr), 0);
        ASSERT_FALSE(Calls().empty());
        // The grab has to be the first call, before a frame of the fade covers the screen.
        EXPECT_EQ(Calls()[0].op, DrawOp::Grab);
        const DrawCall* lastPicture = nullptr;
        for (const DrawCall& call : Calls()) {
            if (call.op == DrawOp::Image) {
                lastPicture = &call;
            }
        }
        ASSERT_NE(lastPicture, nullptr);
        EXPECT_EQ(lastPicture->x, 0.0f); // the grab's top-left corner at the screen's
        EXPECT_EQ(lastPicture->y, 0.0f);
        EXPECT_EQ(lastPicture->state.alpha, c.last);
        EXPECT_EQ(Calls().back().op, DrawOp::Flip);
        ExpectSolidState();
    }
}

TEST_F(CrossFade, SecondPictureRisesFromNothingToFullOverTheGameTime) {
    const auto first = platform::Image::CreateBlank(800, 600);
    const auto second = platform::Image::CreateBlank(800, 600);
    const auto crossFade = TCrossFade::Create(first, second, 2000);
    crossFade->SetImage1Coords(400.0f, 300.0f);
    crossFade->SetImage2Coords(410.0f, 290.0f);
    const struct {
        int ticks; // whole ticks of Manage before the drawing
        float alpha;
        int active;
    } cases[] = {{0, 0.0f, 1}, {100, 0.25f, 1}, {299, 0.9975f, 1}, {1, 1.0f, 0}, {50, 1.0f, 0}};
    // The cases share one cross fade, so their ticks add up: 2000 ms are 400 ticks, and 100, 399
    // and 400 of them give 0.25, 0.9975 and 1. The last case shows that further ticks change
    // nothing.
    for (const auto& c : cases) {
        for (int tick = 0; tick < c.ticks; ++tick) {
            crossFade->Manage();
        }
        recorder->Clear();
        crossFade->Draw();
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].image, first.get());
        // The first picture is drawn solid at the bottom and the second is blended over it, so the
        // order of the two calls matters.
        EXPECT_EQ(Calls()[0].state.blend, BlendMode::Solid);
        EXPECT_EQ(Calls()[0].x, 400.0f);
        EXPECT_EQ(Calls()[1].image, second.get());
        EXPECT_EQ(Calls()[1].state.blend, BlendMode::Alpha);
        EXPECT_EQ(Calls()[1].x, 410.0f);
        EXPECT_NEAR(Calls()[1].state.alpha, c.alpha, 1e-5f) << c.ticks;
        EXPECT_EQ(crossFade->Anim->Active, c.active) << c.ticks;
        EXPECT_EQ(platform::GetAlpha(), 1.0f);
        EXPECT_EQ(platform::GetBlend(), BlendMode::Alpha);
    }
}

TEST_F(CrossFade, OneOfNoLengthShowsTheSecondPicture) {
    const auto crossFade = TCrossFade::Create(nullptr, platform::Image::CreateBlank(8, 8), 0);
    crossFade->Draw();
    // A missing first picture is skipped, and a length of 0 gives full alpha without a single
    // Manage.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.alpha, 1.0f);
}
