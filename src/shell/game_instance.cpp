/*
 * Holds the one game object; SetGame passes it to the lower layers first, since the move empties
 * its parameter.
 */
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"

std::shared_ptr<TVantorelGame> Game;

void SetGame(std::shared_ptr<TVantorelGame> game) {
    SetGameHost(game);
    Game = std::move(game);
}

void SetPlainGame() {
    SetGame(std::make_shared<TVantorelGame>());
}

int GameKill() {
    return Game ? Game->Kill() : 0;
}

int GameMakeGoodExit() {
    return TGame::MakeGoodExit();
}
