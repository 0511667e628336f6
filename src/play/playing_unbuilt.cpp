#include "play/playing.hpp"

#include <stdexcept>

// What the play field does not do yet fails loudly, naming what is missing. Each method leaves this file
// when it is built.

namespace {

[[noreturn]] void NotBuilt(const char* what) {
    throw std::logic_error(std::string(what) + " is not built yet");
}

} // namespace

int TPlaying::LogicDeadlock() {
    NotBuilt("TPlaying::LogicDeadlock");
}

int TPlaying::LogicLevelFinish() {
    NotBuilt("TPlaying::LogicLevelFinish");
}

int TPlaying::ProcessVictoryParticles() {
    NotBuilt("TPlaying::ProcessVictoryParticles");
}

int TPlaying::StartFinishLevelState() {
    NotBuilt("TPlaying::StartFinishLevelState");
}

int TPlaying::SaveAfterLevelComplete() {
    NotBuilt("TPlaying::SaveAfterLevelComplete");
}

int TPlaying::ProcessLevelBalls() {
    NotBuilt("TPlaying::ProcessLevelBalls");
}

int TPlaying::BallsWillCrashWhenMoved() {
    NotBuilt("TPlaying::BallsWillCrashWhenMoved");
}

float TPlaying::CorrectLeftToMove(float) {
    NotBuilt("TPlaying::CorrectLeftToMove");
}
