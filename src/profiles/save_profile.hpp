#pragma once

// The save and load callbacks of the current player, which keep `currentProfile`'s results in the player's
// profile file. Both always work on `currentProfile` and its name, whichever profile called them. Neither
// ends the game: what goes wrong with the file is told to the player in an alert, and the results in
// memory are kept.

// Writes the profile file whole and returns 1. Nothing is written for a profile that has no player's
// name or whose file is locked. A file that cannot be written keeps the old one; the player is told,
// and the results stay marked unsaved so that the next save tries again.
int SaveProfile();

// Reads the profile file into `currentProfile`: 1 when it was read, with an empty record added for every
// level the file lacks. Otherwise 0 and the player starts afresh: a missing file is written anew from
// fresh results, and a damaged or foreign file is first kept aside (never deleted) under a name that
// does not end in ".dat" and replaced by a fresh one, with a message saying where it went. A file that
// cannot be read at all is left as it is, the player is told why, and nothing is saved over it. A profile
// without a player's name starts afresh and gets no file.
int LoadProfile();

// The end of the program: saves the current player when a level was started since the file was last
// written, or the last save failed. Returns 0.
int vlSaveUnsavedPlay();
