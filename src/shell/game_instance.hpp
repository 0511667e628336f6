#pragma once

#include <memory>
#include <string_view>

class TVantorelGame;

// The version written to the settings file.
inline constexpr std::string_view VERSION_NO = "0.1";

// The one game object; null until start-up creates it.
extern std::shared_ptr<TVantorelGame> Game;

// Makes `game` the one game object, also as the running game the lower layers see; null clears both.
void SetGame(std::shared_ptr<TVantorelGame> game);

// Makes a plain TVantorelGame the one game object, for code that has no other use for its class.
void SetPlainGame();

// Calls on the one game object for code that needs nothing else of it. They go through the game, so that
// its kind (and a test's stand-in) may replace them.
int GameIniUpdate(int markChanged);
int GameMusicOn();
int GameMusicOff();
int GameMusicNone();
int GameMusicFadeOutSet(int ms);
int GameMusicSetVolume(int volume, int save);
int GameSoundOn();
int GameSoundOff();
int GameSoundSetVolume(int volume, int save);
int GameSoundStop();
int GameToggleFullScreen();
int GameMusicStop();
int GameMusicPlay(int fadeIn, int customVolume, int silent);
int GameSetClientCoords();
// Stops and drops the game's channels; nothing without a game object.
int GameKill();
// Writes the clean-exit marker of the one game object; nothing without one.
int GameMakeGoodExit();
