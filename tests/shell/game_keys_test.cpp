/*
 * Checks the keys that work on every screen, and the pause, quit, flip-sync and slow-motion state
 * they act on. A test puts presses, clicks or whole event sequences into the input tables, runs
 * Game->ReadKeys once per tick, and compares its result, the game's flags and the recorded calls
 * to the screen and the fade. Several tests walk through a table of cases on one game object, so
 * each case sets the state it depends on before its tick.
 */
#include "platform/events.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_loop.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/shell_state.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Key codes as the events carry them, which are also the indexes into the Keys and KeyStates
// tables.
constexpr int kEscape = 27;
constexpr int kReturn = 13;
constexpr int kLeftAlt = 164;

class GlobalKeys : public ShellFixture {
protected:
    // Creates the window in windowed mode and then empties the logs, so that this first opening is
    // not counted as a switch and earlier saves are not taken for a test's own.
    GlobalKeys() {
        Game->Window.FullScreen = 0;
        Game->Window.GraphicsCreate();
        display.log.clear();
        saves.clear();
    }

    // Each switch opens the window anew at 800x600, so the openings since the log was last cleared
    // are the switches.
    int FullScreenSwitches() const {
        int switches = 0;
        for (const std::string& entry : display.log) {
            switches += entry.starts_with("open 800x600") ? 1 : 0;
        }
        return switches;
    }
};

TEST_F(GlobalKeys, PTogglesThePauseOncePerTickHoweverOftenPressed) {
    // Two presses in one tick toggle once; toggling for each would cancel out. The second tick has
    // no new press and leaves the pause alone, so the first one used up both.
    Press('P');
    Press('P');
    EXPECT_EQ(Game->ReadKeys(), 1);
    EXPECT_EQ(Game->Keys.Paused, 1);
    EXPECT_EQ(Game->MusicPart.Music, 0);
    EXPECT_EQ(Game->ReadKeys(), 1);
    EXPECT_EQ(Game->Keys.Paused, 1);

    Press(shellState.FRAMEWORK_PAUSE_KEY);
    // Cleared by hand, so that the check at the end shows the resume itself reset the scheduler.
    Game->Screens.FixedRateLogic->First = 0;
    Game->ReadKeys();
    EXPECT_EQ(Game->Keys.Paused, 0);
    EXPECT_EQ(Game->MusicPart.Music, 1);
    EXPECT_TRUE(SchedulerReset());
}

TEST_F(GlobalKeys, AClickResumesEvenWithKeysBlockedAndIsConsumed) {
    for (const int blocked : {0, 1}) {
        Game->Keys.TogglePause();
        Game->Keys.BlockKeys = blocked;
        Click(2);
        // The click is handled ahead of the block on keys. Only the result differs: 0 while they
        // are blocked, 1 otherwise.
        EXPECT_EQ(Game->ReadKeys(), blocked == 1 ? 0 : 1);
        EXPECT_EQ(Game->Keys.Paused, 0) << blocked;
        EXPECT_EQ(Game->Screens.Mouse->GetMh(0), 0) << blocked;
    }
}

// The order of precedence: a running fade takes Escape first and leaves the pause as it is, so the
// screen's keys stay off. Next comes the pause, and only then leaving. A screen fade time of 0
// means the default 500 ms, while 300 is used as given. With IgnoreEscapeKey set, the press stays
// in the table for the screen to read.
TEST_F(GlobalKeys, EscapeEndsAFadeOrResumesOrLeavesOrIsHandedOn) {
    const struct Case {
        const char* what;
        int fading;
        int paused;
        int ignoreEscape;
        int fadeMusic;
        int escapeFadeMs;
        Log calls;
        int pausedAfter;
        int handedOn;
    } cases[] = {
        {"fade runs", 1, 1, 0, 1, 0, {"end fade"}, 1, 0},
        {"paused", 0, 1, 0, 1, 0, {"screen keys"}, 0, 0},
        {"leaves with music",
         0,
         0,
         0,
         1,
         0,
         {"escape destination", "fade out 500 music", "screen keys"},
         0,
         0},
        {"leaves, music plays on",
         0,
         0,
         0,
         0,
         300,
         {"escape destination", "fade out 300", "screen keys"},
         0,
         0},
        {"screen handles it", 0, 0, 1, 1, 0, {"screen keys"}, 0, 1},
    };
    for (const Case& c : cases) {
        calls.clear();
        Game->Screens.GameFade->Active = c.fading;
        Game->Keys.Paused = c.paused;
        Game->Keys.IgnoreEscapeKey = c.ignoreEscape;
        Game->MusicPart.FadeMusic = c.fadeMusic;
        screen->escapeFadeMs = c.escapeFadeMs;
        FlushKeys();
        Press(kEscape);

        Game->ReadKeys();
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(Game->Keys.Paused, c.pausedAfter) << c.what;
        // Back at 1 even in the case that set it to 0, so keeping the music playing holds for one
        // exit only.
        EXPECT_EQ(Game->MusicPart.FadeMusic, 1) << c.what;
        EXPECT_EQ(inputState().Keys[kEscape], c.handedOn) << c.what;
        // Escape that ends a pause also clears the held state, so the screen, whose keys run in
        // the same tick, does not see it as down. In the other cases it still reads as held.
        EXPECT_EQ(inputState().KeyStates[kEscape], c.paused == 1 && c.fading == 0 ? 0 : 1) << c.what;
    }
}

TEST_F(GlobalKeys, EscapeMarksOnlyAFadeInAsCutShortByEscape) {
    TGameFade& fade = *Game->Screens.GameFade;
    for (const int out : {0, 1}) {
        calls.clear();
        fade.Active = 1;
        fade.Out = out;
        fade.FadeInAborted = 0;
        // A value the abort does not write: cutting short a fade-in sets it to 0, while ending a
        // fade-out must leave it at -1.
        fade.AbortKey = -1;
        Press(kEscape);
        Game->ReadKeys();
        EXPECT_EQ(calls, (Log{"end fade", "screen keys"})) << out;
        EXPECT_EQ(fade.FadeInAborted, out == 0 ? 1 : 0) << out;
        EXPECT_EQ(fade.AbortKey, out == 0 ? 0 : -1) << out;
    }
}

TEST_F(GlobalKeys, EscapeThatEndsThePauseBringsBackWhatThePauseSilenced) {
    Game->MusicPart.Music = 1;
    Game->Audio.Speech = 1;
    Game->Screens.GameFade->Active = 0;
    Game->Keys.TogglePause();
    ASSERT_EQ(Game->MusicPart.Music + Game->Audio.Speech, 0);
    Game->Screens.FixedRateLogic->First = 0;
    Press(kEscape);
    Game->ReadKeys();
    EXPECT_EQ(Game->Keys.Paused, 0);
    EXPECT_EQ(Game->MusicPart.Music, 1);
    EXPECT_EQ(Game->Audio.Speech, 1);
    EXPECT_TRUE(SchedulerReset()) << "the paused time is not caught up";
}

// Recorded key sequences, one list of events per poll of the pump: only a Return that went down while Alt
// was held switches, once, and the Return never reaches the screen. A quick tap can let Alt go in the same
// poll as Return, before the tick reads the tables.
TEST_F(GlobalKeys, AltReturnSwitchesByTheKeysAsTheyWentDown) {
    using platform::EventKind;
    const platform::Event altDown{EventKind::KeyDown, kLeftAlt};
    const platform::Event altUp{EventKind::KeyUp, kLeftAlt};
    // The last flag says that Alt was down at the moment of this press. It travels with the event,
    // so the decision does not need Alt to be held still when the tick runs.
    const platform::Event altReturnDown{EventKind::KeyDown, kReturn, 0, 0, false, true};
    const platform::Event returnDown{EventKind::KeyDown, kReturn};
    const platform::Event returnUp{EventKind::KeyUp, kReturn};
    // Each inner list is one poll, followed by one tick. In "tapped in one poll" Alt is up again
    // before ReadKeys runs, yet the switch must happen; the empty poll after it shows that it does
    // not happen twice.
    const struct Case {
        const char* name;
        std::vector<std::vector<platform::Event>> polls;
        int switches;
    } cases[] = {
        {"held", {{altDown, altReturnDown}, {}, {returnUp, altUp}}, 1},
        {"tapped in one poll", {{altDown, altReturnDown, returnUp, altUp}, {}}, 1},
        {"tapped over two polls", {{altDown}, {altReturnDown, returnUp, altUp}, {}}, 1},
        {"Alt after Return", {{returnDown, altDown}, {}}, 0},
        {"Alt alone", {{altDown, altUp}}, 0},
    };
    const TEventSource savedSource = shellState.GameEventSource;
    std::deque<platform::Event> poll;
    // Hands out one event per call and returns false once the current poll is used up, which ends
    // the pump's loop for that tick.
    shellState.GameEventSource = [&poll](platform::Event& event) {
        if (poll.empty()) {
            return false;
        }
        event = poll.front();
        poll.pop_front();
        return true;
    };
    for (const Case& c : cases) {
        display.log.clear();
        FlushKeys();
        for (const std::vector<platform::Event>& events : c.polls) {
            poll.assign(events.begin(), events.end());
            Game->DoPeekEvent();
            Game->ReadKeys();
        }
        EXPECT_EQ(FullScreenSwitches(), c.switches) << c.name;
        // Checked only where a switch took place, as a Return without Alt is an ordinary key for
        // the screen.
        if (c.switches != 0) {
            EXPECT_EQ(inputState().Keys[kReturn], 0) << c.name << ": the Return reached the screen";
        }
    }
    // The source refers to the local queue, so it must be replaced before this test returns.
    shellState.GameEventSource = savedSource;
}

TEST_F(GlobalKeys, BlockedKeysLeavePEscapeAndAltReturnToTheTextField) {
    Game->Keys.BlockKeys = 1;
    for (const int key : {int('P'), kEscape, kLeftAlt, kReturn}) {
        Press(key);
    }
    EXPECT_EQ(Game->ReadKeys(), 0);
    EXPECT_EQ(Game->Keys.Paused, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(FullScreenSwitches(), 0);
    // The presses are still in the table, unconsumed, for the text field to read.
    EXPECT_EQ(inputState().Keys['P'], 1);
    EXPECT_EQ(inputState().Keys[kEscape], 1);
}

TEST_F(GlobalKeys, ScreenKeysRunOnlyWhileActiveAndUnpaused) {
    const struct Case {
        int paused;
        int suspendedEvent;
        bool screenKeys;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        calls.clear();
        Game->Keys.Paused = c.paused;
        Game->Keys.SuspendedEvent = c.suspendedEvent;
        Game->ReadKeys();
        EXPECT_EQ(!calls.empty(), c.screenKeys) << c.paused << c.suspendedEvent;
        // One more tick with the suspension lifted lets the game become active again before the
        // next case.
        Game->Keys.SuspendedEvent = 0;
        Game->ReadKeys();
    }
}

TEST_F(GlobalKeys, QuitFadesOutToTheExitScreenUnlessTheFadeCannotRun) {
    // The fade needs running ticks, so a paused or inactive game, like one with the fade turned
    // off, ends at once: the result is -1 and InstantExit is set. While playing, the result is 1
    // and the fade goes on to the exit screen.
    const struct Case {
        const char* what;
        int fadeOnExit;
        int paused;
        int suspendedEvent;
        int result;
        int instantExit;
        bool fadesOut;
    } cases[] = {
        {"playing", 1, 0, 0, 1, 0, true},
        {"no fade on exit", 0, 0, 0, -1, 1, false},
        {"paused", 1, 1, 0, -1, 1, false},
        {"inactive", 1, 0, 1, -1, 1, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        Game->InstantExit = 0;
        Game->FadeOnExit = c.fadeOnExit;
        Game->Keys.Paused = c.paused;
        Game->Keys.Suspended = c.suspendedEvent;
        Game->Keys.SuspendedEvent = c.suspendedEvent;
        Game->Keys.TerminatedEvent = 1;
        EXPECT_EQ(Game->ReadKeys(), c.result) << c.what;
        EXPECT_EQ(Game->InstantExit, c.instantExit) << c.what;
        EXPECT_EQ(!calls.empty() && calls.front() == "fade out 500 music", c.fadesOut) << c.what;
    }
}

TEST_F(GlobalKeys, ResumingRestoresOnlyWhatThePauseSilenced) {
    const struct Case {
        int music;
        int speech;
    } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // With music on and speech off, pausing gives 0 and 0 and resuming gives 1 and 0: speech that
    // was off beforehand must not be switched on.
    for (const Case& c : cases) {
        Game->MusicPart.Music = c.music;
        Game->Audio.Speech = c.speech;
        Game->Keys.TogglePause();
        EXPECT_EQ(Game->MusicPart.Music + Game->Audio.Speech, 0);
        Game->Keys.TogglePause();
        EXPECT_EQ(Game->MusicPart.Music, c.music);
        EXPECT_EQ(Game->Audio.Speech, c.speech);
    }
}

TEST_F(GlobalKeys, FlipSyncFollowsVSyncAndFastModeLiftsItUntilOff) {
    for (const int vsync : {1, 0}) {
        Game->Window.VSync = vsync;
        Game->SetFlipSync();
        EXPECT_EQ(ccFlipSync(), vsync);
    }
    Game->Window.VSync = 1;
    Game->SetFlipSync();
    Game->FastOn();
    EXPECT_EQ(ccFlipSync(), 0);
    EXPECT_TRUE(SchedulerReset());
    Game->FastOff();
    EXPECT_EQ(ccFlipSync(), 1);
    // A marker that is neither on nor off, so any write by the second FastOff would show.
    ccFlipSync() = -1;
    Game->FastOff();
    EXPECT_EQ(ccFlipSync(), -1) << "off while not fast changes nothing";
}

TEST_F(GlobalKeys, SlowMotionKeepsTickCountsAtAQuarterOfTheRate) {
    // Works out the normal tick length first. A quarter of 200 ticks a second is 50, so a tick
    // grows from 5 to 20 ms. A 500 ms animation still counts 500 / 5 = 100 ticks, not 25, and so
    // takes 2000 ms to play: it slows down with everything else.
    Game->Screens.FixedRateLogic->CalcMS();
    Game->SlowMotionOn();
    EXPECT_FLOAT_EQ(Game->Screens.FixedRateLogic->Framerate, 50.0f);
    EXPECT_FLOAT_EQ(Game->Screens.FixedRateLogic->MS, 20.0f);
    EXPECT_FLOAT_EQ(Game->CalcAnimLength(500), 100.0f);
    Game->SlowMotionOff();
    EXPECT_FLOAT_EQ(Game->Screens.FixedRateLogic->MS, 5.0f);
    EXPECT_FLOAT_EQ(Game->CurrentSpeed, 1.0f);
}

} // namespace
