#pragma once

// The background music's rotation through the numbered tracks of the music bank: 1, 2, 1, ... each
// played once.

inline constexpr int NUM_SONGS = 2;

// Once music has started and is on: starts the next track when forced or when the last one has ended.
// Before that: selects track CurrentMusicSong without playing it, when no track is chosen yet. Returns 0.
int CheckPlayNextSong(int force);
