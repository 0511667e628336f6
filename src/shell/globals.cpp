/*
 * Defines the shell's global variables; Game is null until it is assigned.
 */
#include "shell/globals.hpp"

#include "shell/vantorel_game.hpp"

std::shared_ptr<TVantorelGame> Game;
float Delta = 0.0f;
int DebugInt = 0;
std::string ResourcesPath;
