#include "shell/game_instance.hpp"

#include "shell/game_audio.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/game_settings.hpp"
#include "shell/game_window.hpp"
#include "shell/vantorel_game.hpp"

std::shared_ptr<TVantorelGame> Game;

void SetGame(std::shared_ptr<TVantorelGame> game) {
    SetGameHost(game);
    Game = std::move(game);
}

void SetPlainGame() {
    SetGame(std::make_shared<TVantorelGame>());
}

TGameFolders& GameFolders() {
    return Game->Folders;
}

TGameKeys& GameKeys() {
    return Game->Keys;
}

TGameAudio& GameAudioPart() {
    return Game->Audio;
}

TGameMusic& GameMusic() {
    return Game->MusicPart;
}

TGameScreens& GameScreens() {
    return Game->Screens;
}

TGameSettings& GameSettingsPart() {
    return Game->Settings;
}

TGameWindow& GameWindowPart() {
    return Game->Window;
}

int GameIniUpdate(const int markChanged) {
    return Game->IniUpdate(markChanged);
}

int GameMusicOn() {
    return Game->MusicOn();
}

int GameMusicOff() {
    return Game->MusicOff();
}

int GameMusicNone() {
    return Game->MusicPart.MusicNone();
}

int GameMusicFadeOutSet(const int ms) {
    return Game->MusicFadeOutSet(ms);
}

int GameMusicSetVolume(const int volume, const int save) {
    return Game->MusicPart.MusicSetVolume(volume, save);
}

int GameSoundOn() {
    return Game->SoundOn();
}

int GameSoundOff() {
    return Game->SoundOff();
}

int GameSoundSetVolume(const int volume, const int save) {
    return Game->Audio.SoundSetVolume(volume, save);
}

int GameSoundStop() {
    return Game->SoundStop();
}

int GameToggleFullScreen() {
    return Game->Window.ToggleFullScreen();
}

int GameMusicStop() {
    return Game->MusicPart.MusicStop();
}

int GameMusicPlay(const int fadeIn, const int customVolume, const int silent) {
    return Game->MusicPart.MusicPlay(fadeIn, customVolume, silent);
}

int GameSetClientCoords() {
    return Game->SetClientCoords();
}

int GameKill() {
    return Game ? Game->Kill() : 0;
}

int GameMakeGoodExit() {
    return TGame::MakeGoodExit();
}
