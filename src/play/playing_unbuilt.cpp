#include "play/playing.hpp"

#include <stdexcept>

// What the play field does not do yet fails loudly, naming what is missing. Each method leaves this file
// when it is built.

namespace {

[[noreturn]] void NotBuilt(const char* what) {
    throw std::logic_error(std::string(what) + " is not built yet");
}

} // namespace

int TPlaying::DrawTrophyMessage(const std::string&, int, int) {
    NotBuilt("TPlaying::DrawTrophyMessage");
}

int TPlaying::Draw() {
    NotBuilt("TPlaying::Draw");
}

int TPlaying::DrawDeadlock() {
    NotBuilt("TPlaying::DrawDeadlock");
}

int TPlaying::DrawFinishLevel() {
    NotBuilt("TPlaying::DrawFinishLevel");
}

int TPlaying::DrawResults() {
    NotBuilt("TPlaying::DrawResults");
}

int TPlaying::DrawMouseSight() {
    NotBuilt("TPlaying::DrawMouseSight");
}

int TPlaying::DrawLevel() {
    NotBuilt("TPlaying::DrawLevel");
}

int TPlaying::DrawCannonBalls() {
    NotBuilt("TPlaying::DrawCannonBalls");
}

int TPlaying::DrawBallWallEdgeTiles() {
    NotBuilt("TPlaying::DrawBallWallEdgeTiles");
}

int TPlaying::DrawFallingBalls() {
    NotBuilt("TPlaying::DrawFallingBalls");
}

int TPlaying::DrawLevelBalls() {
    NotBuilt("TPlaying::DrawLevelBalls");
}

int TPlaying::DrawTile(int, int) {
    NotBuilt("TPlaying::DrawTile");
}
