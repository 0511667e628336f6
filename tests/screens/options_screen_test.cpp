/*
 * Works the real options screen with its slider, boxes and keys and checks what reaches the shared
 * game state and the files. The fixture arrives at the screen in its constructor, so a test begins
 * with the fade-in over; where the state on arrival matters, a test sets it and calls Arrive
 * again. Input is placed first and a Logic tick then takes it up. Slider drags also set clockNow,
 * which the click sound's pause is measured by, while the elapsed-time test reads the platform's
 * clock.
 */
#include "screens/options_screen.hpp"
#include "shell/shell_state.hpp"

#include "common/dates.hpp"
#include "platform/clock.hpp"
#include "platform/key_table.hpp"
#include "resources/bank_files.hpp"
#include "screen_fixture.hpp"
#include "screens/game_screen.hpp"
#include "screens/side_screen.hpp"
#include "shell/game_audio.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_screens.hpp"
#include "shell/game_window.hpp"
#include "shell/vantorel_game.hpp"
#include "support/fresh_state.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"
#include "ui/slider.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace key = platform::key;

class OptionsScreenTest : public ScreenFixture {
protected:
    // `options` is bound before this body runs, and the base constructor has already made the
    // screen it refers to.
    OptionsScreenTest() { Arrive(options); }

    // One logic tick at the clock's `now` with the left button held over the sound slider at `value`.
    void DragSoundSlider(const std::uint32_t now, const int value) {
        const TSlider& slider = *options.SoundSlider;
        // The marker's travel leaves out the border at both ends. With a width of 200 and a border
        // of 10, say, the range is 180 and value 30 lies 54 pixels past the left border.
        const float range = float(slider.w - 2 * slider.Border);
        Point(int(slider.x) + slider.Border + int(std::lround(float(value) / 100.0f * range)),
              int(slider.y) + 4);
        Press(1);
        clockNow = now;
        options.Logic();
    }
    // Counts over all the names noted so far, not since the last call, so callers compare it with
    // a running total.
    long Clicks() const {
        const std::vector<std::string> names = noted.Names();
        return std::count(names.begin(), names.end(), "BUTTONCLICK");
    }

    TOptionsScreen& options = *screenSet.OptionsScreen;
};

TEST_F(OptionsScreenTest, OkWritesTheSettingsAndTheConfigFileAndEscapeWritesNeither) {
    struct Case {
        const char* how;
        std::function<void(TOptionsScreen&)> leave;
        bool written;
    };
    const Case cases[] = {
        {"OK", [](TOptionsScreen& screen) { ClickButton(screen, *screen.Menu, "ok"); }, true},
        {"Enter", [](TOptionsScreen& screen) { HitKey(screen, key::Return); }, true},
        {"Escape", [](TOptionsScreen& screen) { screen.SetEscDestination(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The files of the round before must go, or the Escape round, which comes last, would find
        // those that Enter wrote.
        std::filesystem::remove(writable.Path("Glassfall.ini"));
        std::filesystem::remove(writable.Path("config.ini"));
        Arrive(options);
        ClickButton(options, *options.OptionsMenu, "colorblind");
        DragSoundSlider(5000, 30);

        c.leave(options);
        EXPECT_TRUE(LeavingFor(screenSet.TitleScreen));
        EXPECT_EQ(Exists("Glassfall.ini"), c.written);
        EXPECT_EQ(Exists("config.ini"), c.written);
        if (c.written) {
            // The line end is part of the search, so a longer number that merely starts with the
            // same digits does not match.
            EXPECT_NE(writable.Read("config.ini").find("COLORBLIND=1\r\n"), std::string::npos);
            EXPECT_NE(Settings().find("SOUND VOLUME=30\r\n"), std::string::npos);
        }
        // Either way the changes stay in effect.
        EXPECT_EQ(shellState.OptionValues.ColorBlind, 1);
        EXPECT_EQ(Game->Audio.SoundVolume, 30);
        // The box toggles, so the next round's click gives 1 again only if it starts from 0.
        shellState.OptionValues.ColorBlind = 0;
        Game->Screens.GameFade->Active = 0;
    }
}

TEST_F(OptionsScreenTest, ALevelLeftForTheOptionsKeepsItsElapsedTimeAndIsReturnedTo) {
    const FreshState fresh{stopWatch()};
    // Set before Arrive, because the return type decides whether arriving turns the stopwatch's
    // start into elapsed time.
    options.ReturnType = RETURN_TO_GAME;
    // A start 61 seconds in the past. Arrival should turn it into now minus start, at least 61000;
    // the upper bound leaves ten seconds for a slow run.
    stopWatch().TimeClock = platform::Millisecs() - 61000;
    // Any value but zero, so that the reset on leaving can be seen.
    stopWatch().TimeClockStopValue = 1234;

    Arrive(options);
    EXPECT_GE(stopWatch().TimeClock, 61000);
    EXPECT_LT(stopWatch().TimeClock, 71000) << "the clock's start became its elapsed time";

    Game->Screens.DestinationTScreen = nullptr;
    options.SetEscDestination();
    EXPECT_TRUE(LeavingFor(screenSet.GameScreen));
    EXPECT_EQ(stopWatch().TimeClockStopValue, 0);
    options.ReturnType = RETURN_TO_TITLE;
    Game->Screens.GameFade->Active = 0;
}

// The pause is counted from the last click, not the last drag: after the click at 100, 349 is 249
// later and silent, 350 is 250 later and clicks. Had the silent drag at 349 restarted the wait,
// 350 would be silent too. The value stays at 40, so a click does not need a changed volume.
TEST_F(OptionsScreenTest, TheSoundSliderClicksAtMostOnceIn250Milliseconds) {
    struct Tick {
        std::uint32_t now;
        bool click;
    };
    // The first drag after start-up clicks at once, whatever the clock reads.
    const Tick ticks[] = {{100, true},  {105, false}, {349, false}, {350, true},
                          {599, false}, {600, true},  {601, false}, {1000, true}};
    long clicks = 0;
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.now);
        DragSoundSlider(tick.now, 40);
        clicks += tick.click ? 1 : 0;
        EXPECT_EQ(Clicks(), clicks);
    }
    EXPECT_EQ(Game->Audio.SoundVolume, 40);
}

TEST_F(OptionsScreenTest, TheSoundSliderSwitchesSoundOnAboveZeroOnly) {
    for (const int value : {0, 1}) {
        SCOPED_TRACE(value);
        // Switched off before each drag, so a 1 afterwards can only come from the slider.
        Game->Audio.Sound = 0;
        // A second later than the drag before, so the clock moves forward. Values 0 and 1 are the
        // two sides of the switching point.
        DragSoundSlider(clockNow + 1000, value);
        EXPECT_EQ(Game->Audio.SoundVolume, value);
        EXPECT_EQ(Game->Audio.Sound, value == 0 ? 0 : 1);
    }
}

TEST_F(OptionsScreenTest, TheFullScreenBoxFollowsAModeSwitchedByTheKeys) {
    // Reads the state from the picture the box shows under the pointer, as 1 or 0 to compare with
    // the mode.
    const auto shows = [this] {
        const TButton& box = *options.OptionsMenu->FindButton("fullscreen");
        return box.ImageMouseOver->name == vlBankNameOfFile("checkOnMO") ? 1 : 0;
    };
    // Goes on and off again, so the box has to follow in both directions, with a single tick and
    // no new arrival.
    for (const int mode : {0, 1, 0}) {
        SCOPED_TRACE(mode);
        // As Alt+Return leaves it: the mode changed, the options screen told nothing.
        Game->Window.FullScreen = mode;
        options.Logic();
        EXPECT_EQ(shows(), mode);
    }
}

} // namespace
