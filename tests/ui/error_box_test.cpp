#include "ui/error_box.hpp"

#include "common/error_hooks.hpp"
#include "common/errors.hpp"
#include "common/input.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/events.hpp"
#include "platform/font.hpp"
#include "platform/polled_input.hpp"
#include "platform/recording_backend.hpp"
#include "support/carlito_font.hpp"
#include "support/fresh_state.hpp"
#include "ui/image_fonts.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DrawCall;
using platform::DrawOp;
using platform::Rgb;

// Records the box's frames and lets the player answer once the given number of frames has been shown.
class AnsweringBackend : public platform::RecordingBackend {
public:
    void Flip(const platform::FlipSync sync) override {
        RecordingBackend::Flip(sync);
        if (++flips == answerAfter && answer) {
            answer();
        }
    }

    int flips = 0;
    int answerAfter = 1;
    std::function<void()> answer;
};

// A window to show the box in, the game's small font made from the installed TrueType file, and a
// recording backend; every global is put back afterwards.
class ErrorBox : public testing::Test {
protected:
    ErrorBox() {
        std::ifstream in(kCarlitoPath, std::ios::binary);
        FontCalibri16 = platform::LoadTrueTypeFont(
            std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            18);
        ccDialogOKWindowShown() = [] { return true; };
        platform::ResetDrawState();
        auto owned = std::make_unique<AnsweringBackend>();
        backend = owned.get();
        platform::SetDrawBackend(std::move(owned));
    }
    ~ErrorBox() override {
        platform::SetDrawBackend(nullptr);
        platform::ResetDrawState();
        if (inputState().ccPolledInputState != 0) {
            ccDisablePolledInput();
        }
        ccDialogOKWindowShown() = savedWindow_;
    }

    std::vector<DrawCall> Frame(const int index) const {
        std::vector<DrawCall> frame;
        int flips = 0;
        for (const DrawCall& call : backend->Calls()) {
            if (call.op == DrawOp::Flip) {
                ++flips;
            } else if (flips == index) {
                frame.push_back(call);
            }
        }
        return frame;
    }

    ErrorHooks hooks;
    AnsweringBackend* backend = nullptr;

private:
    const FreshState<TGameFonts> freshFonts_{gameFonts()};
    const std::function<bool()> savedWindow_ = ccDialogOKWindowShown();
    const FreshState<TInputState> freshInput_{inputState()};
};

TEST_F(ErrorBox, DrawsTheBoxFrameAfterFrameUntilAKeyIsHit) {
    ASSERT_TRUE(FontCalibri16) << "the game's font is installed by tools/install-deps: " << kCarlitoPath;
    backend->answerAfter = 3;
    backend->answer = [] { ccPutKeyDown('A'); };
    ccPutKeyDown('B'); // from before the box: dropped
    EXPECT_EQ(ccDialogOK("Error loading bitmap x.png", 600, 100), 0);
    EXPECT_EQ(backend->flips, 3);
    EXPECT_EQ(KeyHit('A'), 0);
    EXPECT_EQ(platform::GetColor(), (Rgb{255, 255, 255}));

    const std::vector<DrawCall> frame = Frame(0);
    ASSERT_EQ(frame.size(), 2u + 4u + 2u + 2u);
    EXPECT_EQ(frame[0].op, DrawOp::Rect);
    EXPECT_EQ(frame[0].x, 104.0f);
    EXPECT_EQ(frame[0].y, 254.0f);
    EXPECT_EQ(frame[0].width, 600.0f);
    EXPECT_EQ(frame[0].state.color, (Rgb{0, 0, 0}));
    EXPECT_EQ(frame[1].x, 100.0f);
    EXPECT_EQ(frame[1].y, 250.0f);
    EXPECT_EQ(frame[1].height, 100.0f);
    EXPECT_EQ(frame[1].state.color, (Rgb{150, 150, 150}));
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(frame[i].op, DrawOp::Line);
        EXPECT_EQ(frame[i].state.color, (Rgb{220, 220, 200}));
    }
    EXPECT_EQ(frame[2].points, (std::vector<platform::Point>{{100.0f, 250.0f}, {699.0f, 250.0f}}));
    // Each text over its shadow, one pixel right and down.
    EXPECT_EQ(frame[6].text, "Error loading bitmap x.png");
    EXPECT_EQ(frame[6].state.color, (Rgb{0, 0, 0}));
    EXPECT_EQ(frame[6].y, 261.0f);
    EXPECT_EQ(frame[7].y, 260.0f);
    EXPECT_EQ(frame[7].state.color, (Rgb{0, 220, 220}));
    EXPECT_EQ(frame[9].text, "<press any key>");
    EXPECT_EQ(frame[9].y, float(340 - FontCalibri16->Height()));
    EXPECT_EQ(frame[9].state.color, (Rgb{0, 220, 0}));
    EXPECT_EQ(frame[9].state.imageFont, FontCalibri16);
}

TEST_F(ErrorBox, WrapsTheTextInsideItsMargins) {
    ASSERT_TRUE(FontCalibri16);
    backend->answer = [] { ccPutKeyDown('A'); };
    const std::string word = "marble";
    std::string text;
    while (FontCalibri16->TextWidth(text + " " + word) <= 380) {
        text += text.empty() ? word : " " + word;
    }
    ccDialogOK(text + " " + word, 400, 100);
    const std::vector<DrawCall> frame = Frame(0);
    ASSERT_EQ(frame.size(), 2u + 4u + 4u + 2u);
    EXPECT_EQ(frame[0].x, 204.0f);
    EXPECT_EQ(frame[7].text, text);
    EXPECT_EQ(frame[9].text, word);
    EXPECT_EQ(frame[9].y, 260.0f + float(FontCalibri16->Height()));
}

TEST_F(ErrorBox, AMouseButtonEndsItToo) {
    ASSERT_TRUE(FontCalibri16);
    ccEnablePolledInput();
    backend->answerAfter = 2;
    backend->answer = [] { platform::FeedPolledInput({platform::EventKind::MouseDown, 2, 10, 10}); };
    platform::FeedPolledInput({platform::EventKind::MouseDown, 1, 10, 10}); // from before: dropped
    ccDialogOK("", 600, 100);
    EXPECT_EQ(backend->flips, 2);
}

TEST_F(ErrorBox, WithoutAWindowTheMessageGoesToTheSystemAlert) {
    ccDialogOKWindowShown() = [] { return false; };
    EXPECT_EQ(ccDialogOK("Error: no window yet", 600, 100), 0);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{"Error: no window yet"});
    EXPECT_TRUE(backend->Calls().empty());
}

TEST_F(ErrorBox, IsTheErrorBoxOfTheFatalErrors) {
    ccDialogOKWindowShown() = [] { return false; };
    vlUseDialogOKForErrors();
    errorState().ccGraphicalErrors = 1;
    EXPECT_EQ(EndStatus([] { ccRunTimeError("Error loading sample a.wav", 1); }), 1);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{"Error loading sample a.wav"});
}

} // namespace
