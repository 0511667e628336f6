#pragma once

class TSprite;

// What the screens reached from the title screen (level selection, options, help) do alike.

// The pointer's sparkle trail on, the music left playing by Escape's fade, the heading glowing softly.
void vlSideScreenLoaded(TSprite& header);
// After the base Start: the screen's own fade-in, the pointer shown, no loading time caught up and Escape
// back with the shell.
void vlSideScreenStarted();
// Fades out towards the title screen.
void vlFadeBackToTitle();
