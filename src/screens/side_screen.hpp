#pragma once

class TSprite;

// What the screens reached from the title screen (level selection, options, help) do alike.

// The pointer's sparkle trail on, the music left playing by Escape's fade, the heading glowing softly.
void vlSideScreenLoaded(TSprite& header);
// After the base Start: the screen's own fade-in, the pointer shown, no loading time caught up and Escape
// back with the shell.
void vlSideScreenStarted();
// Where the help and options screens lead back to: the title screen, or the level that was left for them
// (nothing in the game leaves a level for them, but the road is kept).
constexpr int RETURN_TO_TITLE = 0;
constexpr int RETURN_TO_GAME = 1;

// Fades out towards the screen that returnType names; a level returned to has its clock running again.
void vlFadeBack(int returnType);
