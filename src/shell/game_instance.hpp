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

// Stops and drops the game's channels; nothing without a game object.
int GameKill();
// Writes the clean-exit marker of the one game object; nothing without one.
int GameMakeGoodExit();
