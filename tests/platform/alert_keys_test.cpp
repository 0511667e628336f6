/*
 * Simulated SDL events check that a key held down when it answered an alert is kept from the game
 * until its release, while other input passes.
 */
#include "platform/alert_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The event is zeroed first, so fields not set here have a known value.
SDL_Event Key(const Uint32 type, const SDL_Scancode scancode, const int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = Uint8(repeat);
    return e;
}

SDL_Event Click() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    return e;
}

} // namespace

TEST(AlertKeys, AHeldAnsweringKeyStaysOutOfTheGameUntilLetGo) {
    platform::AlertKeys keys;
    keys.Hold(SDL_SCANCODE_RETURN);
    const struct {
        SDL_Event event;
        bool passes;
    } steps[] = {
        {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), false}, // the focus back: the server's first repeat
        {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 1), false},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), true},
        {Click(), true},
        {Key(SDL_KEYUP, SDL_SCANCODE_RETURN), false},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), true}, // a new press is the game's
        {Key(SDL_KEYUP, SDL_SCANCODE_RETURN), true},
    };
    // Order matters because one AlertKeys object carries its state through the steps: the
    // swallowed release at step 4 is what lets the same key pass at step 5.
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        EXPECT_EQ(keys.Passes(steps[step].event), steps[step].passes) << "step " << step;
    }
}
