/*
 * Feeds hand-made SDL events and real process signals into the platform's event functions and
 * checks what comes out as events, as polled key state and as a waiting quit request. The fixture
 * starts SDL's event subsystem around each of its tests and empties the queue at both ends, since
 * the SDL queue is global to the process. Several tests follow the course of a blocking loop:
 * polled input on, keys looked at, polled input off, then a drain that drops the keys but keeps a
 * request to quit.
 */
#include "platform/events.hpp"
#include "platform/polled_input.hpp"
#include "support/quit_signals_caught.hpp"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <vector>

using platform::Event;
using platform::EventKind;

namespace {

// The real SDL queue with the event subsystem alone: no video, no window; polled input starts off.
class EventQueue : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // When this assertion fails, GoogleTest skips the test body but still runs TearDown.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        platform::DisablePolledInput();
        platform::DrainEvents();
    }
    void TearDown() override {
        platform::DisablePolledInput();
        // A drain leaves a quit request waiting, so the fixture's tests that push one also take it
        // out with TakeAll.
        platform::DrainEvents();
        // SDL counts the starts of a subsystem, so this pairs with the SDL_InitSubSystem call in
        // SetUp.
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // SDL_PushEvent copies the event, so the local may go. The keycode stays zero: only the
    // scancode and the modifiers tell which key it is.
    static void PushKey(const Uint32 type, const SDL_Scancode scancode, const Uint16 modifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = modifiers;
        SDL_PushEvent(&e);
    }
    static void PushMotion(const int x, const int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // Polls until nothing is left, so a test that calls this also empties the queue.
    static std::vector<Event> TakeAll() {
        std::vector<Event> events;
        Event event;
        while (platform::PollEvent(event)) {
            events.push_back(event);
        }
        return events;
    }
};

} // namespace

TEST_F(EventQueue, PollEventDrainsInArrivalOrderKeepingOnlyTheLastOfConsecutiveMoves) {
    // Six events go in and four come out: (1,1) and (2,2) merge into (2,2), the key ends that run,
    // and (3,3) and (4,5) merge into (4,5).
    PushMotion(1, 1);
    PushMotion(2, 2);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    PushMotion(3, 3);
    PushMotion(4, 5);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = TakeAll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, EventKind::MouseMove);
    EXPECT_EQ(events[0].x, 2);
    EXPECT_EQ(events[1].kind, EventKind::KeyDown);
    // The event carries the character code of "A", 65, not SDL's scancode.
    EXPECT_EQ(events[1].data, 65);
    EXPECT_EQ(events[2].x, 4);
    EXPECT_EQ(events[2].y, 5);
    EXPECT_EQ(events[3].kind, EventKind::AppTerminate);
}

TEST_F(EventQueue, PolledInputSeesOnlyWhatHappensAfterItIsSwitchedOn) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_B);
    platform::EnablePolledInput();
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_C);
    // B (66) went down before the switch and is no hit, while C (67) came after it.
    EXPECT_EQ(platform::PolledKeyHit(66), 0);
    EXPECT_EQ(platform::PolledKeyHit(67), 1);
    EXPECT_TRUE(platform::PolledKeyDown(67));
    // Asking for key hits takes nothing from the queue: both key presses still arrive as events.
    EXPECT_EQ(TakeAll().size(), 2u);
}

TEST_F(EventQueue, DrainingAfterAPolledLoopLeavesNothingBehind) {
    platform::EnablePolledInput();
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(platform::PolledKeyHit(13), 1);
    PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    platform::DisablePolledInput();
    platform::DrainEvents();
    Event event;
    EXPECT_FALSE(platform::PollEvent(event));
    EXPECT_EQ(platform::PolledKeyHit(13), 0);
}

// A quit asked for while a blocking loop runs must reach the game after it, whatever the loop threw away.
TEST_F(EventQueue, DrainingKeepsAQuitRequestThatTheBlockingLoopsCanSee) {
    platform::EnablePolledInput();
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    EXPECT_FALSE(platform::QuitRequestWaiting());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Keys lie on both sides of the quit, so the drain has to pick it out from the middle and not
    // merely stop at it.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_B);
    EXPECT_TRUE(platform::QuitRequestWaiting());
    platform::DisablePolledInput();
    platform::DrainEvents();
    EXPECT_TRUE(platform::QuitRequestWaiting());
    const auto events = TakeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::AppTerminate);
    // Taking the event ends the request, so one quit is not answered twice.
    EXPECT_FALSE(platform::QuitRequestWaiting());
}

// Control+Q or Super+Q typed during the splash or an alert quits as the close button would: the blocking
// loop throws the keys away, and the game after it still ends.
TEST_F(EventQueue, ACommandQTypedInABlockingLoopIsAQuitRequestThatOutlivesTheDrain) {
    struct Case {
        SDL_Scancode key;
        Uint16 modifiers;
        bool quits;
    };
    for (const Case& c : {Case{SDL_SCANCODE_Q, KMOD_LCTRL, true}, Case{SDL_SCANCODE_Q, KMOD_RGUI, true},
                          Case{SDL_SCANCODE_Q, KMOD_NONE, false}, Case{SDL_SCANCODE_W, KMOD_LCTRL, false}}) {
        SCOPED_TRACE(::testing::Message() << SDL_GetScancodeName(c.key) << " with " << c.modifiers);
        platform::EnablePolledInput();
        // Control goes down in each case, even before the plain Q that must not quit: what counts
        // is the modifier state carried by the Q event itself.
        PushKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
        PushKey(SDL_KEYDOWN, c.key, c.modifiers);
        PushKey(SDL_KEYUP, c.key, c.modifiers);
        EXPECT_EQ(platform::QuitRequestWaiting(), c.quits);
        platform::DisablePolledInput();
        platform::DrainEvents();
        const auto events = TakeAll();
        ASSERT_EQ(events.size(), c.quits ? 1u : 0u);
        if (c.quits) {
            EXPECT_EQ(events[0].kind, EventKind::AppTerminate);
        }
    }
}

// A logout, Ctrl+C in a terminal or a closed terminal asks the game to quit like the window's close
// button, and before the window exists too.
TEST(QuitSignals, EachBecomesOneQuitRequest) {
    // Has to stand before the first raise, because by default each of these signals ends the
    // process and the whole test run with it.
    const QuitSignalsCaught caught;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // raise returns only after a handler has run, so the request can be polled at once.
        ASSERT_EQ(std::raise(signal), 0);
        Event event;
        ASSERT_TRUE(platform::PollEvent(event));
        EXPECT_EQ(event.kind, EventKind::AppTerminate);
        EXPECT_FALSE(platform::PollEvent(event));
    }
    std::raise(SIGHUP);
    EXPECT_TRUE(platform::QuitRequestWaiting());
}
