/*
 * Drives the game object with a hand-set clock and a fed event queue, and checks the order of what
 * happens inside it. A tick drains the events, reads the global keys and then runs the current
 * screen's logic, unless a pause or a fade-in holds it back; the log of calls shows how far it
 * got. The timed loop turns elapsed milliseconds into such ticks, and a quit request travels from
 * an event through a flag and a fade-out to the exit screen. The last tests add drawing, where a
 * repeated frame sends nothing to the backend. Rows of a case table share one game object, so
 * state left by one row can reach the next.
 */
#include "loop_fixture.hpp"
#include "shell/shell_state.hpp"

#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "platform/display.hpp"
#include "platform/draw_fixture.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using platform::EventKind;
using Log = std::vector<std::string>;

constexpr int kKeyQ = 81;
constexpr int kKeyCtrl = 162;
// Q going down while Control or Super is held, as the platform reports it.
const platform::Event kCommandQ{EventKind::KeyDown, kKeyQ, 0, 0, true};

// Screen A is both the current screen and the destination, so a tick finds no change of screen
// pending. A fade-out seen in a test then comes from what that test did itself.
class LogicTick : public LoopFixture {
protected:
    LogicTick() {
        Arrive(screen);
        Game->Screens.DestinationTScreen = screen;
    }
    std::shared_ptr<LoggedScreen> screen = MakeScreen("A");
};

// The values are caught inside the callbacks, because only there can the order be seen: ReadKeys
// must already find the P press counted, and the screen's logic must already find the click. The
// stale h2 of 1 has to be gone afterwards, since the left press starts the counts again with h1
// alone.
TEST_F(LogicTick, ReadsEventsBeforeTheKeysAndFeedsTheClickTrackerBeforeTheLogic) {
    Feed(EventKind::KeyDown, 'P');
    Feed(EventKind::MouseDown, 1);
    Game->Screens.Mouse->h2 = 1; // a press left from the last tick
    int keysSeenByReadKeys = -1;
    int clickSeenByLogic = -1;
    game->readKeys = [&] {
        log.push_back("ReadKeys");
        keysSeenByReadKeys = inputState().Keys['P'];
        return 1;
    };
    struct Watching : LoggedScreen {
        using LoggedScreen::LoggedScreen;
        int Logic() override {
            *seen = vmouse().LeftClick();
            return LoggedScreen::Logic();
        }
        // A local struct cannot use the local variables of the test around it, so the result goes
        // out through this pointer. It must be set before the first tick, as Logic writes through
        // it unchecked.
        int* seen = nullptr;
    };
    auto watching = std::make_shared<Watching>("B", log, false);
    watching->seen = &clickSeenByLogic;
    Arrive(watching);

    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(log, (Log{"ReadKeys", "B.Logic"}));
    EXPECT_EQ(keysSeenByReadKeys, 1);
    EXPECT_EQ(clickSeenByLogic, 1);
    EXPECT_EQ(Game->Screens.Mouse->h2, 0);
    EXPECT_EQ(Game->Screens.Mouse->h1, 1);
}

// ReadKeys runs in every row, even when the logic is held. Only the result and the A.Logic entry
// depend on the pause.
TEST_F(LogicTick, PausedOrInactiveGameRunsItsLogicOnlyDuringTheStartGrace) {
    struct Case {
        int paused;
        int suspended;
        std::uint32_t msSinceStart;
        int result;
        bool logicRuns;
    };
    // The grace includes its last millisecond: with a start at 20000, a paused tick at 25000 still
    // runs the logic and returns 1, while one at 25001 skips it and returns 0. The last row shows
    // that without pause or suspension the time since the start does not matter.
    const Case cases[] = {
        {1, 0, 3000, 1, true}, {1, 0, 5000, 1, true},  {1, 0, 5001, 0, false},
        {0, 1, 4999, 1, true}, {0, 1, 9000, 0, false}, {0, 0, 9000, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "paused " << c.paused << ", suspended " << c.suspended << ", "
                                        << c.msSinceStart << " ms");
        shellState.StartTime = 20000;
        now = shellState.StartTime + c.msSinceStart;
        Game->Keys.Paused = c.paused;
        Game->Keys.Suspended = c.suspended;
        log.clear();
        EXPECT_EQ(Tick(), c.result);
        EXPECT_EQ(log, (c.logicRuns ? Log{"ReadKeys", "A.Logic"} : Log{"ReadKeys"}));
    }
}

// The hold needs all three conditions at once: a level in play, no pause and no suspension. Each
// tick decides it anew, so the hold is also dropped when one of them fails.
TEST_F(LogicTick, ScreensaverWaitsOnlyWhileALevelIsPlayedUnpaused) {
    struct Playing : LoggedScreen {
        using LoggedScreen::LoggedScreen;
        bool LevelInPlay() const override { return inPlay; }
        bool inPlay = false;
    };
    const auto playing = std::make_shared<Playing>("P", log, false);
    Arrive(playing);
    struct Case {
        bool inPlay;
        int paused;
        int suspended;
        bool held;
    };
    // Order matters here: the last row repeats the first to show that the hold comes back after it
    // was released.
    const Case cases[] = {
        {true, 0, 0, true},  {false, 0, 0, false}, {true, 1, 0, false},
        {true, 0, 1, false}, {true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "in play " << c.inPlay << ", paused " << c.paused << ", suspended " << c.suspended);
        playing->inPlay = c.inPlay;
        Game->Keys.Paused = c.paused;
        Game->Keys.Suspended = c.suspended;
        Tick();
        EXPECT_EQ(platform::ScreenSaverHeldOff(), c.held);
    }
    // The hold belongs to the platform layer and not to the game object, so it is released by hand
    // to keep it from reaching later tests.
    platform::HoldOffScreenSaver(false);
}

// Two ticks into a fade-in the log holds ReadKeys twice and no A.Logic, yet both ticks return 1: a
// held logic is not reported like a pause, which gives 0.
TEST_F(LogicTick, FadeInHoldsTheLogicWhileFadeOutLetsItRun) {
    Game->Screens.GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(log, (Log{"ReadKeys", "ReadKeys"}));

    // Ends the unfinished fade-in by hand, so that the fade-out is set up with no other fade
    // running.
    Game->Screens.GameFade->Active = 0;
    Game->Screens.GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
    log.clear();
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(log, (Log{"ReadKeys", "A.Logic"}));
}

TEST_F(LogicTick, ArrivingScreenRunsItsLogicOnceInTheTickOfTheChangeThenWaitsForItsFadeIn) {
    const auto next = MakeScreen("B");
    screen->LeaveFor(next);
    // Runs 99 ticks of the fade-out. The change of screen falls in the 100th, which is logged on
    // its own below.
    for (int tick = 1; tick < 100; ++tick) {
        Tick();
    }
    log.clear();
    Tick();
    // The outgoing screen gets no logic in this tick, but the new one does, once, right after its
    // start calls. From the next tick on its fade-in holds it, so anything the first picture needs
    // must be ready after this single run.
    EXPECT_EQ(log,
              (Log{"ReadKeys", "A.PostFadeOut", "A.Kill", "B.Load", "B.Start", "B.CoreStart", "B.Logic"}));
    log.clear();
    Tick();
    EXPECT_EQ(log, (Log{"ReadKeys"}));
    EXPECT_EQ(Game->Screens.CurrentTScreen, next);
    EXPECT_EQ(Game->Screens.LastTScreen, screen);
}

// With no fade to wait for, the whole change fits into one tick, and B.PostFadeIn follows the
// start calls directly. B's own logic does not run in this tick, unlike in a change with fades.
TEST_F(LogicTick, WithFadesOffTheChangeFollowsTheOutgoingLogicInTheSameTick) {
    Game->Fade = 0;
    const auto next = MakeScreen("B");
    struct Leaving : LoggedScreen {
        using LoggedScreen::LoggedScreen;
        int Logic() override {
            // Logs before leaving, so that A.Logic stands ahead of the calls of the change in the
            // log.
            LoggedScreen::Logic();
            LeaveFor(next);
            return 0;
        }
        std::shared_ptr<TScreen> next;
    };
    auto leaving = std::make_shared<Leaving>("A", log);
    leaving->next = next;
    Arrive(leaving);

    Tick();
    EXPECT_EQ(log, (Log{"ReadKeys", "A.Logic", "A.PostFadeOut", "A.Kill", "B.Load", "B.Start", "B.CoreStart",
                        "B.PostFadeIn"}));
    EXPECT_EQ(Game->Screens.CurrentTScreen, next);
    EXPECT_EQ(Game->Fading(), 0);
}

// The qualified call bypasses the virtual override and runs the base class's tick. Paused 1000 ms
// after the start it returns 0, where the derived game would still be in its grace and return 1.
TEST_F(LogicTick, BaseTickHasNoStartGraceAndNoCommandQ) {
    TGame& base = *Game;
    Game->Keys.Paused = 1;
    now = shellState.StartTime + 1000;
    EXPECT_EQ(base.TGame::LogicWrapper(), 0);
    Feed(EventKind::KeyDown, 91);
    Feed(EventKind::KeyDown, kKeyQ);
    Game->Keys.Paused = 0;
    base.TGame::LogicWrapper();
    EXPECT_EQ(Game->Keys.TerminatedEvent, 0);
}

TEST_F(LogicTick, WithoutACurrentScreenTheTickFailsLoudly) {
    Game->Screens.CurrentTScreen = nullptr;
    EXPECT_THROW(Tick(), std::logic_error);
}

// The exception has to pass through the tick to the caller; a handler on the way that turned it
// into a normal result would fail this test.
TEST_F(LogicTick, AFailureInTheGlobalKeysIsNotSwallowed) {
    game->readKeys = []() -> int { throw std::logic_error("TGame::ReadKeys"); };
    EXPECT_THROW(Tick(), std::logic_error);
}

// ReadKeys runs once in a tick, so recording Delta there gives one entry for each tick and shows
// its length. Jitter correction is off because the tests expect exact tick counts from the
// milliseconds they add.
class MainLoopPass : public LogicTick {
protected:
    MainLoopPass() {
        Game->Screens.FixedRateLogic->JitterCorrection = 0;
        Game->Screens.FixedRateLogic->Init();
        game->readKeys = [this] {
            deltas.push_back(Delta());
            return 1;
        };
    }
    std::vector<float> deltas;
};

// 17 ms give three ticks with a delta of 1 and a last one for the remaining 2 ms, 2 / 5 = 0.4. The
// fraction is run as a short tick within the same pass and not saved for the next one.
TEST_F(MainLoopPass, RunsTheWholeTicksThenTheFraction) {
    now += 17; // 3.4 ticks of 5 ms
    EXPECT_EQ(Game->MainLogicLoop(), 1);
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[0], 1.0f);
    EXPECT_FLOAT_EQ(deltas[2], 1.0f);
    EXPECT_NEAR(deltas[3], 0.4f, 1e-4);
}

// The queue is drained inside a tick, so a pass without elapsed time leaves the event waiting for
// the next pass that has one.
TEST_F(MainLoopPass, NoTimeNoTicksAndNoEventsDrained) {
    Feed(EventKind::KeyDown, 'A');
    EXPECT_EQ(Game->MainLogicLoop(), 1);
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(events.size(), 1u);
}

// 20 ms are worth four ticks, but the first one returns -1 and the loop drops the other three.
// ReadKeys still ran in that tick, hence the one delta.
TEST_F(MainLoopPass, EndsAtOnceWhenATickAsksToEndTheGame) {
    now += 20;
    Game->InstantExit = 1;
    EXPECT_EQ(Game->MainLogicLoop(), -1);
    EXPECT_EQ(deltas.size(), 1u);
}

// The clock is not moved here: the tick count comes from NoTimingTicks alone.
TEST_F(MainLoopPass, NoTimingRunsItsFixedTickCount) {
    Game->NoTiming = 1;
    Game->NoTimingTicks = 3;
    EXPECT_EQ(Game->MainLogicLoop(), 1);
    EXPECT_EQ(deltas.size(), 3u);
}

// The event pump on its own: what a batch of events leaves in the tables and the mouse record.
class EventPump : public LoopFixture {};

// Two tables are checked: Keys counts presses since the last flush, KeyStates says whether the key
// is held. Down, up, down in one batch therefore gives 2 hits and 1 held. Codes 300 and -5 must be
// dropped and not clamped, which would show up in the last entry, 255.
TEST_F(EventPump, KeysCountPressesAndDropRepeatsAndUnmappedCodes) {
    struct Case {
        const char* name;
        std::vector<platform::Event> batch;
        int key;
        int hits;
        int held;
    };
    const Case cases[] = {
        {"two presses in one tick",
         {{EventKind::KeyDown, 'P'}, {EventKind::KeyUp, 'P'}, {EventKind::KeyDown, 'P'}},
         'P',
         2,
         1},
        {"repeats are no presses",
         {{EventKind::KeyDown, 37}, {EventKind::KeyRepeat, 37}, {EventKind::KeyRepeat, 37}},
         37,
         1,
         1},
        // A tap within one poll stays held until the next, so the tick in between sees it.
        {"released", {{EventKind::KeyDown, 13}, {EventKind::KeyUp, 13}}, 13, 1, 1},
        {"code past the table", {{EventKind::KeyDown, 300}, {EventKind::KeyDown, -5}}, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Presses add up, so without the flush a row would count on from the one before.
        FlushKeys();
        events.assign(c.batch.begin(), c.batch.end());
        EXPECT_EQ(Game->DoPeekEvent(), 0);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(inputState().Keys[std::size_t(c.key)], c.hits);
        EXPECT_EQ(inputState().KeyStates[std::size_t(c.key)], c.held);
    }
}

// The b fields are the buttons held and the h fields the presses of this tick; mb and mh are their
// sums. A new press clears the h fields first: left then right leaves b1 and b2 at 1 but only h2
// at 1, and two left presses give h1 of 1, not 2.
TEST_F(EventPump, EachPressStartsTheTicksPressCountsAfresh) {
    struct Case {
        const char* name;
        std::vector<platform::Event> batch;
        int b1, b2, b3, h1, h2, h3;
    };
    const Case cases[] = {
        // A click within one poll stays held until the next, so the tick in between sees it.
        {"left pressed and released", {{EventKind::MouseDown, 1}, {EventKind::MouseUp, 1}}, 1, 0, 0, 1, 0, 0},
        {"left then right", {{EventKind::MouseDown, 1}, {EventKind::MouseDown, 2}}, 1, 1, 0, 0, 1, 0},
        {"right", {{EventKind::MouseDown, 2}}, 0, 1, 0, 0, 1, 0},
        {"middle", {{EventKind::MouseDown, 3}, {EventKind::MouseUp, 3}}, 0, 0, 1, 0, 0, 1},
        {"pressed again after the release",
         {{EventKind::MouseDown, 1}, {EventKind::MouseUp, 1}, {EventKind::MouseDown, 1}},
         1,
         0,
         0,
         1,
         0,
         0},
        {"no such button", {{EventKind::MouseDown, 4}}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game->Screens.Mouse->ClearButtons();
        events.assign(c.batch.begin(), c.batch.end());
        Game->DoPeekEvent();
        const TMousePointer& m = *Game->Screens.Mouse;
        EXPECT_EQ((std::vector<int>{m.b1, m.b2, m.b3, m.h1, m.h2, m.h3}),
                  (std::vector<int>{c.b1, c.b2, c.b3, c.h1, c.h2, c.h3}));
        EXPECT_EQ(m.mb, c.b1 + c.b2 + c.b3);
        EXPECT_EQ(m.mh, c.h1 + c.h2 + c.h3);
    }
}

// A release that arrives in the same poll as its press is put off to the next poll, even if that
// poll has no events of its own. A release in a later poll takes effect there, since a tick has
// already seen the button held.
TEST_F(EventPump, AQuickClickIsReleasedInTheNextPollAndASlowOneAtOnce) {
    Game->Screens.Mouse->ClearButtons();
    Feed(EventKind::MouseDown, 1);
    Feed(EventKind::MouseUp, 1);
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Screens.Mouse->b1, 1);
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Screens.Mouse->b1, 0);
    EXPECT_EQ(Game->Screens.Mouse->mb, 0);

    Feed(EventKind::MouseDown, 1);
    Game->DoPeekEvent();
    Feed(EventKind::MouseUp, 1);
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Screens.Mouse->b1, 0);
}

TEST_F(EventPump, AQuickKeyTapIsReleasedInTheNextPollAndASlowOneAtOnce) {
    FlushKeys();
    Feed(EventKind::KeyDown, 27);
    Feed(EventKind::KeyUp, 27);
    Game->DoPeekEvent();
    EXPECT_EQ(KeyDown(27), 1);
    Game->DoPeekEvent();
    EXPECT_EQ(KeyDown(27), 0);

    Feed(EventKind::KeyDown, 27);
    Game->DoPeekEvent();
    Feed(EventKind::KeyUp, 27);
    Game->DoPeekEvent();
    EXPECT_EQ(KeyDown(27), 0);

    // A flush between the tap and the next poll lets it go at once, and the next poll keeps it let go.
    Feed(EventKind::KeyDown, 27);
    Feed(EventKind::KeyUp, 27);
    Game->DoPeekEvent();
    FlushKeys();
    // This press must stay held through two polls. A release still pending from the tap above
    // would end it, so the flush has to discard that too.
    Feed(EventKind::KeyDown, 27);
    Game->DoPeekEvent();
    Game->DoPeekEvent();
    EXPECT_EQ(KeyDown(27), 1);
}

// Wheel steps in one batch add up, 2 - 3 = -1, while the pointer position is simply replaced.
// Suspending sets a flag that resuming clears again.
TEST_F(EventPump, MovesWheelAndWindowEventsReachTheRecordAndTheFlags) {
    Feed(EventKind::MouseMove, 0, 120, 340);
    Feed(EventKind::MouseWheel, 2);
    Feed(EventKind::MouseWheel, -3);
    Feed(EventKind::AppSuspend);
    Feed(EventKind::AppTerminate);
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Screens.Mouse->x, 120);
    EXPECT_EQ(Game->Screens.Mouse->y, 340);
    EXPECT_EQ(Game->Screens.Mouse->z, -1);
    EXPECT_EQ(Game->Keys.SuspendedEvent, 1);
    EXPECT_EQ(Game->Keys.TerminatedEvent, 1);
    Feed(EventKind::AppResume);
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Keys.SuspendedEvent, 0);
}

// The ring takes 256 characters and refuses the other 44. The oldest are kept, so the first one
// read is still the first one typed.
TEST_F(EventPump, TypedCharactersBeyondAFullRingAreLost) {
    for (int i = 0; i < 300; ++i) {
        Feed(EventKind::KeyChar, 'a' + i % 26);
    }
    Game->DoPeekEvent();
    EXPECT_EQ(inputState().charPut, 256);
    EXPECT_EQ(GetChar(), 'a');
}

// Quit requests end the game through the fade-out to the exit screen, whatever state the game is in.
class QuitPath : public LogicTick {};

TEST_F(QuitPath, EveryQuitRequestEndsTheGameAfterTheFadeOut) {
    struct Case {
        const char* name;
        std::vector<platform::Event> request;
        int paused;
        int suspended;
        int ticks; // until the game ends
    };
    // The fade-out takes 100 ticks and the tick after it ends the game, which makes 101. The
    // chords need one more, because they are noticed only after that tick's window check. Pause
    // and suspension change neither count.
    const Case cases[] = {
        {"window closed", {{EventKind::AppTerminate}}, 0, 0, 101},
        {"Super+Q", {{EventKind::KeyDown, 91}, kCommandQ}, 0, 0, 102},
        {"right Super+Q", {{EventKind::KeyDown, 92}, kCommandQ}, 0, 0, 102},
        {"Ctrl+Q", {{EventKind::KeyDown, 162}, kCommandQ}, 0, 0, 102},
        {"right Ctrl+Q", {{EventKind::KeyDown, 163}, kCommandQ}, 0, 0, 102},
        {"window closed while paused", {{EventKind::AppTerminate}}, 1, 0, 101},
        {"Super+Q while inactive", {{EventKind::KeyDown, 91}, kCommandQ}, 0, 1, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before ended on the exit screen with the game asked to stop, so the screen, the
        // exit flag, the fade and the destination are all set back here.
        Arrive(screen);
        FlushKeys();
        Game->InstantExit = 0;
        Game->Screens.GameFade->Active = 0;
        Game->Screens.DestinationTScreen = screen;
        Game->Keys.Paused = c.paused;
        Game->Keys.Suspended = c.suspended;
        events.assign(c.request.begin(), c.request.end());
        EXPECT_EQ(TicksToEnd(200), c.ticks);
        EXPECT_EQ(Game->Screens.CurrentTScreen, Game->Screens.ExitScreen);
        EXPECT_EQ(Game->Screens.LastTScreen, screen);
    }
}

// Explains the extra tick of the chords: the first tick only raises TerminatedEvent and still runs
// A's logic, and the second one finds the flag and starts the fade-out.
TEST_F(QuitPath, CommandQIsTakenUpAtTheNextTicksWindowCheck) {
    Feed(EventKind::KeyDown, 91);
    events.push_back(kCommandQ);
    Tick();
    EXPECT_EQ(Game->Keys.TerminatedEvent, 1);
    EXPECT_EQ(Game->Fading(), 0);
    EXPECT_EQ(log, (Log{"ReadKeys", "A.Logic"}));
    Tick();
    EXPECT_EQ(Game->Fading(), 1);
    EXPECT_EQ(Game->Screens.DestinationTScreen, Game->Screens.ExitScreen);
}

// Recorded key sequences, each read by one event pump: only a Q that went down while Command was held
// quits, whatever the tables hold once the whole queue has been read.
TEST_F(QuitPath, TheChordIsJudgedByTheKeysInTheOrderTheyWentDown) {
    const platform::Event ctrlDown{EventKind::KeyDown, kKeyCtrl};
    const platform::Event ctrlUp{EventKind::KeyUp, kKeyCtrl};
    const platform::Event qDown{EventKind::KeyDown, kKeyQ};
    const platform::Event qUp{EventKind::KeyUp, kKeyQ};
    struct Case {
        const char* name;
        std::vector<platform::Event> keys;
        bool quits;
    };
    const Case cases[] = {
        {"a quick tap: Ctrl up again in the same tick", {ctrlDown, kCommandQ, qUp, ctrlUp}, true},
        {"Ctrl still held", {ctrlDown, kCommandQ}, true},
        {"Q released before Ctrl went down", {qDown, qUp, ctrlDown, ctrlUp}, false},
        {"Q held while Ctrl goes down", {qDown, ctrlDown}, false},
        {"Ctrl released before Q", {ctrlDown, ctrlUp, qDown, qUp}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlushKeys();
        // A row that quits leaves this flag set. Left alone, it would spoil the next row's result
        // and start the fade to the exit screen.
        Game->Keys.TerminatedEvent = 0;
        events.assign(c.keys.begin(), c.keys.end());
        Tick();
        EXPECT_EQ(Game->Keys.TerminatedEvent, c.quits ? 1 : 0);
        // A Q that quits is used up; one that does not is the screen's.
        EXPECT_EQ(inputState().Keys[kKeyQ], c.quits ? 0 : 1);
    }
}

// Command ends a running fade and the screen change forgets that it is held; the Q that follows still quits.
TEST_F(QuitPath, CommandQDuringAFadeEndsTheGame) {
    const auto next = MakeScreen("B");
    screen->LeaveFor(next);
    Tick();
    Feed(EventKind::KeyDown, kKeyCtrl);
    Tick();
    ASSERT_EQ(Game->Screens.CurrentTScreen, next);
    ASSERT_EQ(Game->Screens.GameFade->Out, 0) << "the next screen fades in";
    // The key table no longer shows Ctrl, so the quit below rests on the flag that the Q event
    // carries itself.
    EXPECT_EQ(KeyDown(kKeyCtrl), 0);
    events.push_back(kCommandQ);
    EXPECT_GT(TicksToEnd(300), 0);
    EXPECT_EQ(Game->Screens.CurrentTScreen, Game->Screens.ExitScreen);
}

TEST_F(QuitPath, QAloneIsLeftForTheScreen) {
    Feed(EventKind::KeyDown, kKeyQ);
    Tick();
    EXPECT_EQ(Game->Keys.TerminatedEvent, 0);
    EXPECT_EQ(inputState().Keys[kKeyQ], 1);
}

// The request neither gets lost nor replaces the running fade: after the first tick the fade is
// still the one going in.
TEST_F(QuitPath, AQuitDuringAFadeInIsCarriedOutAfterIt) {
    Game->Screens.GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
    Feed(EventKind::AppTerminate);
    Tick();
    EXPECT_EQ(Game->Screens.GameFade->Out, 0);
    // 99 more ticks end the fade-in, 100 the quit's fade-out, and the tick after the change ends the game.
    EXPECT_EQ(TicksToEnd(300), 99 + 100 + 1);
    EXPECT_EQ(Game->Screens.CurrentTScreen, Game->Screens.ExitScreen);
}

// The key ends the fade-in, and the waiting quit starts its fade-out in that same tick.
TEST_F(QuitPath, AQuitDuringAFadeInThatAKeyCutsShortFollowsAtOnce) {
    Game->Screens.GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
    Feed(EventKind::AppTerminate);
    Tick();
    Feed(EventKind::KeyDown, 32);
    Tick();
    EXPECT_EQ(Game->Fading(), 1);
    EXPECT_EQ(Game->Screens.GameFade->Out, 1);
}

// The first tick sets InstantExit but still returns the paused result, 0. The caller sees -1 one
// tick later, when the flag is read.
TEST_F(QuitPath, AQuitWhilePausedWithFadesOffEndsAtTheNextTick) {
    Game->Fade = 0;
    Game->Keys.Paused = 1;
    Feed(EventKind::AppTerminate);
    EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(Game->InstantExit, 1);
    EXPECT_EQ(Tick(), -1);
}

// The loop at rest: a screen whose picture follows the pointer, an animation while it runs, and a clock of
// whole seconds.
class ClockScreen : public TScreen {
public:
    int Logic() override {
        step += animating ? 1 : 0;
        return 0;
    }
    int Draw() override {
        platform::DrawRect(float(Game->Screens.Mouse->x), float(Game->Screens.Mouse->y), 4.0f, 4.0f);
        platform::DrawRect(float(step), 0.0f, 1.0f, 1.0f);
        // The division keeps the text the same for a whole second. With the raw milliseconds,
        // passes 10 ms apart would never repeat a frame.
        platform::DrawText(std::to_string(GameMillisecs() / 1000), 0.0f, 0.0f);
        return 0;
    }

    bool animating = false;
    int step = 0;
};

class RestingLoop : public LoopFixture {
protected:
    RestingLoop() {
        Arrive(screen);
        Game->Screens.DestinationTScreen = screen;
        platform::RestRepeatedFrames(true);
    }

    // One pass of the loop, 10 ms after the one before; the calls it sent to the backend.
    std::size_t Pass() {
        now += 10;
        // Cleared before the pass, so that the count returned covers this pass alone.
        drawing.recorder->Clear();
        Game->MainLogicLoop();
        Game->ScreenDraw();
        return drawing.recorder->Calls().size();
    }

    // A few passes are allowed because the first pictures, or a second turning over between them,
    // still have to be drawn. The first pass without backend calls decides, and the flip must
    // report the rest as well.
    bool ComesToRest() {
        for (int pass = 0; pass < 4; ++pass)
            if (Pass() == 0)
                return platform::LastFlipRested();
        return false;
    }

    platform::test::RecordedDrawing drawing;
    std::shared_ptr<ClockScreen> screen = std::make_shared<ClockScreen>();
};

TEST_F(RestingLoop, AStillScreenRestsUntilInputAnAnimationOrTheClockWakesIt) {
    // The clock case jumps to the next full second, for example from 20340 to 21000, and the pass
    // then adds its 10 ms; the text changes from 20 to 21.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the pointer moves", [this] { Feed(EventKind::MouseMove, 0, 50, 60); }},
        {"an animation runs", [this] { screen->animating = true; }},
        {"the clock's second is due", [this] { now = (now / 1000 + 1) * 1000; }},
    };
    for (const auto& wake : cases) {
        SCOPED_TRACE(wake.what);
        ASSERT_TRUE(ComesToRest());
        EXPECT_EQ(Pass(), 0u);
        wake.change();
        EXPECT_GT(Pass(), 0u);
        EXPECT_FALSE(platform::LastFlipRested());
        // Stops the animation so that the next case can come to rest. The step keeps its value,
        // which is enough for a still picture.
        screen->animating = false;
    }
}

// Each pass moves the step on, so no frame equals the one before and none may be skipped.
TEST_F(RestingLoop, AnAnimationDrawsEveryPassWhileItRuns) {
    ASSERT_TRUE(ComesToRest());
    screen->animating = true;
    for (int pass = 0; pass < 5; ++pass)
        EXPECT_GT(Pass(), 0u);
}

} // namespace
