#pragma once

namespace platform {

// Frames in a row that must come out alike before a still screen's loop rests longer between passes.
inline constexpr int kLongRestFlips = 4;
// Refreshes a long rest waits beyond the pace.
inline constexpr int kLongRestRefreshes = 6;

// How long beyond its usual pace a rested flip waits for the display, in milliseconds: once the picture has
// stood still for a few frames, so that a still screen is looked at about a seventh as often, as a level
// whose clock alone moves once a second; nothing while it has just come to rest, or for a flip that asks for
// no pace at all. Input ends the wait at once; what the game's own clock brings shows at most that much
// later (about a tenth of a second), with the logic's time caught up.
int LongerRest(int restedFlipsInARow, bool paced, int refreshMilliseconds);

// Waits up to `milliseconds` for the display to bring something (input, a change to the window), and comes
// back the moment it does, so that the player's input is never kept waiting. Without a window on an X
// display it does not wait at all.
void WaitForDisplay(int milliseconds);

} // namespace platform
