#pragma once

#include <string>

// The splashes shown before the game proper, each a blocking run that returns when it ends or a key or
// mouse button cut it short. Every one returns 0.

// The maker's logo over 4 s with its looping sound (silent with soundOn 0), over the drifting
// "splashbg.jpg" when background is set and that picture exists.
int VantorelSplash(int soundOn, int background);
// A distributor's logo "data/portallogo" + number (none for 0) + ".png", else ".jpg", in silence; a time of
// 0 keeps the usual one.
int PortalSplash(int in, int full, int out, int number);
// Any picture with any sound, at the usual times.
int ShowSplash(const std::string& picturePath, const std::string& soundPath, int soundOn, int fadeSound);
