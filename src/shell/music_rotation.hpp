#pragma once

// The background music's rotation through the numbered tracks of the music bank: 1, 2, 1, ... each
// played once.

inline constexpr int NUM_SONGS = 2;
// The track that the rotation plays or selects next, 1..NUM_SONGS.
extern int CurrentMusicSong;
// Set by the title screen's first arrival; until then the rotation only selects a track.
extern int HasMusicStarted;

// Once music has started and is on: starts the next track when forced or when the last one has ended.
// Before that: selects track CurrentMusicSong without playing it, when no track is chosen yet. Returns 0.
int CheckPlayNextSong(int force);
