/*
 * Checks the help screen's picture and text layout by reading recorded draw calls, and checks
 * where each way of leaving it leads. The fixture loads the text font and arrives at the screen
 * before each test, so a test can draw or leave at once. The destination depends on the screen's
 * ReturnType: the title screen, or the level that was left, whose clock then has to run again.
 */
#include "screens/help_screen.hpp"

#include "common/dates.hpp"
#include "common/strings.hpp"
#include "common/text_drawing.hpp"
#include "platform/font.hpp"
#include "platform/key_table.hpp"
#include "resources/game_text.hpp"
#include "screen_fixture.hpp"
#include "screens/game_screen.hpp"
#include "screens/side_screen.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_screens.hpp"
#include "shell/vantorel_game.hpp"
#include "support/carlito_font.hpp"
#include "support/fresh_state.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace key = platform::key;
using platform::DrawCall;
using platform::DrawOp;

class HelpScreenTest : public ScreenFixture {
protected:
    HelpScreenTest() {
        // Binary mode keeps the font's bytes unchanged. A file that cannot be opened gives no
        // bytes here; the drawing test asserts that the font is there before it relies on it.
        std::ifstream in(kCarlitoPath, std::ios::binary);
        FontCalibri20 = platform::LoadTrueTypeFont(
            std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            20);
        Arrive(help);
    }

    // Where the bank's picture was drawn in the calls recorded.
    platform::Point DrawnAt(const std::string& picture) const {
        // Recorded calls carry image pointers and not names, so the name is looked up first; it
        // has to be one that the bank holds.
        const platform::Image* const image = images()->Find(picture)->image.get();
        for (const DrawCall& call : Calls()) {
            if (call.op == DrawOp::Image && call.image == image) {
                return {call.x, call.y};
            }
        }
        // Stands for "not drawn", a point that none of the expected positions share.
        return {-1.0f, -1.0f};
    }

    // Initialised before the constructor's body runs, which is why the body can already pass it to
    // Arrive.
    THelpScreen& help = *screenSet.HelpScreen;
};

TEST_F(HelpScreenTest, TheHelpTextStandsLineByLineRightOfThePicture) {
    ASSERT_TRUE(FontCalibri20) << "the game's font is installed by tools/install-deps: " << kCarlitoPath;
    recorder->Clear();
    help.Draw();

    EXPECT_EQ(DrawnAt("titlescreen"), (platform::Point{400.0f, 300.0f}));
    EXPECT_EQ(DrawnAt("blackback"), (platform::Point{400.0f, 284.0f}));
    EXPECT_EQ(DrawnAt("helpimage"), (platform::Point{236.0f, 284.0f}));

    const std::vector<std::string> lines = ccSplitStringIntoLines(GameText()->FindString("Help Message"));
    // With a single line the spacing between lines would go untested.
    ASSERT_GT(lines.size(), 1u);
    std::vector<const DrawCall*> texts;
    for (const DrawCall& call : Calls()) {
        if (call.op == DrawOp::Text) {
            // These pointers lead into the recorder's own list, so nothing more may be drawn while
            // they are in use.
            texts.push_back(&call);
        }
    }
    // Asserted because the loop below reads two calls for each line: the shadow at 2 * i, the text
    // at 2 * i + 1.
    ASSERT_EQ(texts.size(), 2 * lines.size()) << "each line after its shadow";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const DrawCall& shadow = *texts[2 * i];
        const DrawCall& text = *texts[2 * i + 1];
        // Lines stand 25 apart from 127 down, so the third line, i = 2, is at 177.
        const float top = 127.0f + 25.0f * float(i);
        EXPECT_EQ(text.text, lines[i]);
        EXPECT_EQ(text.x, 400.0f);
        EXPECT_EQ(text.y, top);
        EXPECT_EQ(text.state.color, (platform::Rgb{255, 255, 255}));
        EXPECT_EQ(shadow.text, lines[i]);
        EXPECT_EQ(shadow.x, 400.0f + textDrawingState().ccShadowTextDepthX);
        EXPECT_EQ(shadow.y, top + textDrawingState().ccShadowTextDepthY);
    }
}

// Escape is tried through SetEscDestination itself, whose 0 is checked too; the other three go
// through a click or a key.
TEST_F(HelpScreenTest, OkEnterSpaceAndEscapeLeadBackToTheTitleScreen) {
    struct Case {
        const char* how;
        std::function<void(THelpScreen&)> leave;
    };
    const Case cases[] = {
        {"OK", [](THelpScreen& screen) { ClickButton(screen, *screen.Menu, "ok"); }},
        {"Enter", [](THelpScreen& screen) { HitKey(screen, key::Return); }},
        {"Space", [](THelpScreen& screen) { HitKey(screen, key::Space); }},
        {"Escape", [](THelpScreen& screen) { EXPECT_EQ(screen.SetEscDestination(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Arrive(help);
        // Forgets the destination of the case before, which is the same screen and would hide a
        // way out that does nothing.
        Game->Screens.DestinationTScreen = nullptr;
        c.leave(help);
        EXPECT_TRUE(LeavingFor(screenSet.TitleScreen));
        Game->Screens.GameFade->Active = 0;
    }
}

TEST_F(HelpScreenTest, ALevelLeftForHelpIsReturnedToWithItsClockRunning) {
    const FreshState fresh{stopWatch()};
    help.ReturnType = RETURN_TO_GAME;
    stopWatch().TimeClockStopValue = 1234;
    Game->Screens.DestinationTScreen = nullptr;

    EXPECT_EQ(help.SetEscDestination(), 0);

    EXPECT_TRUE(LeavingFor(screenSet.GameScreen));
    // The stop value of 1234 marks a halted clock; 0 means that it runs again.
    EXPECT_EQ(stopWatch().TimeClockStopValue, 0);
    // The screen is reached through the shared screenSet, so the usual return is put back; the
    // leaving test above counts on the title screen.
    help.ReturnType = RETURN_TO_TITLE;
    Game->Screens.GameFade->Active = 0;
}

} // namespace
