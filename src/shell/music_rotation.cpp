/*
 * Rotates the background music, with shellState.CurrentMusicSong as the number of the track to
 * take. While music is off or has not started, a call at most fills in a track; after that, a
 * forced call or a stopped track leads to stopping, loading, playing and counting on. It is made
 * for polling: a call with nothing to do changes nothing.
 */
#include "shell/music_rotation.hpp"
#include "shell/shell_state.hpp"

#include "resources/sound_bank.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_music.hpp"
#include "shell/vantorel_game.hpp"

#include <stdexcept>
#include <string>

namespace {

std::string TrackKey(const int track) {
    return "MUSIC" + std::to_string(track);
}

std::string TrackFile(const int track) {
    return "music" + std::to_string(track) + ".ogg";
}

const TSoundBank& MusicBank() {
    if (!music()) {
        throw std::logic_error("The music bank is not made yet");
    }
    return *music();
}

void PlayNextTrack(TGameMusic& part) {
    Game->MusicPart.MusicStop();
    const std::shared_ptr<TGameSound> track = MusicBank().Find(TrackKey(shellState.CurrentMusicSong));
    // A track missing from the bank leaves a null sample, and the count below moves on all the
    // same.
    part.MusicSample = track ? track->sound : nullptr;
    part.MusicLooped = 0;
    part.MusicRestart = 1;
    part.MusicFileName = TrackFile(shellState.CurrentMusicSong);
    Game->MusicPart.MusicPlay(1, 0, 0);
    ++shellState.CurrentMusicSong;
    // With NUM_SONGS at 2, track 1 is followed by 2, and 2 counts to 3 and wraps to 1. A number
    // below 1 also ends at 1.
    if (shellState.CurrentMusicSong > NUM_SONGS || shellState.CurrentMusicSong < 1) {
        shellState.CurrentMusicSong = 1;
    }
}

void SelectTrack(TGameMusic& part) {
    // An empty name and "none" both mean no choice yet; any other name is kept, so repeated calls
    // do not replace it.
    if (!part.MusicFileName.empty() && part.MusicFileName != "none") {
        return;
    }
    // Checked here instead of through MusicBank, which throws: a missing bank or track just leaves
    // the choice open for a later call.
    if (!music() || !music()->Contains(TrackKey(shellState.CurrentMusicSong))) {
        return;
    }
    part.MusicFileName = TrackFile(shellState.CurrentMusicSong);
    part.MusicSample = music()->Find(TrackKey(shellState.CurrentMusicSong))->sound;
    part.MusicLooped = 0;
    part.MusicRestart = 1;
}

} // namespace

int CheckPlayNextSong(const int force) {
    TGameMusic& part = Game->MusicPart;
    if (shellState.HasMusicStarted == 0 || part.Music == 0) {
        SelectTrack(part);
    } else if (force != 0 || part.MusicStopped != 0) {
        PlayNextTrack(part);
    }
    return 0;
}
