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
