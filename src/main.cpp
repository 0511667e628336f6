#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/system.hpp"

#include <cstdio>

// The game's screens are not built yet: the program opens its window, shows one empty frame and ends,
// saying so, so that the build and the display can be tried on a new machine.
int main() {
    if (!platform::OpenDisplay(800, 600, 0, 60)) {
        platform::ShowAlert("The game window could not be opened.");
        return 1;
    }
    platform::Cls();
    platform::Flip(1);
    platform::ShutdownDisplay();
    std::fputs("Glassfall: the game's screens are not built yet; the program ends here.\n", stderr);
    return 0;
}
