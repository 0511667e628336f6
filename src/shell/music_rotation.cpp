#include "shell/music_rotation.hpp"

#include "resources/sound_bank.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"

#include <stdexcept>
#include <string>

int CurrentMusicSong = 1;
int HasMusicStarted = 0;

namespace {

std::string TrackKey(const int track) {
    return "MUSIC" + std::to_string(track);
}

std::string TrackFile(const int track) {
    return "music" + std::to_string(track) + ".ogg";
}

const TSoundBank& MusicBank() {
    if (!music) {
        throw std::logic_error("The music bank is not made yet");
    }
    return *music;
}

void PlayNextTrack(TGame& game) {
    game.MusicStop();
    const std::shared_ptr<TGameSound> track = MusicBank().Find(TrackKey(CurrentMusicSong));
    game.MusicSample = track ? track->sound : nullptr;
    game.MusicLooped = 0;
    game.MusicRestart = 1;
    game.MusicFileName = TrackFile(CurrentMusicSong);
    game.MusicPlay(1, 0, 0);
    ++CurrentMusicSong;
    if (CurrentMusicSong > NUM_SONGS || CurrentMusicSong < 1) {
        CurrentMusicSong = 1;
    }
}

void SelectTrack(TGame& game) {
    if (!game.MusicFileName.empty() && game.MusicFileName != "none") {
        return;
    }
    if (!music || !music->Contains(TrackKey(CurrentMusicSong))) {
        return;
    }
    game.MusicFileName = TrackFile(CurrentMusicSong);
    game.MusicSample = music->Find(TrackKey(CurrentMusicSong))->sound;
    game.MusicLooped = 0;
    game.MusicRestart = 1;
}

} // namespace

int CheckPlayNextSong(const int force) {
    TGame& game = *Game;
    if (HasMusicStarted == 0 || game.Music == 0) {
        SelectTrack(game);
    } else if (force != 0 || game.MusicStopped != 0) {
        PlayNextTrack(game);
    }
    return 0;
}
