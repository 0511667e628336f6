#include "play/ball.hpp"

#include <stdexcept>

// What the marble does not do yet fails loudly, naming what is missing. Each method leaves this file when
// it is built.

int TBall::LogicFlying() {
    throw std::logic_error("TBall::LogicFlying is not built yet");
}

int TBall::Shoot(float) {
    throw std::logic_error("TBall::Shoot is not built yet");
}

int TBall::Logic() {
    throw std::logic_error("TBall::Logic is not built yet");
}

int TBall::ProcessColorChange() {
    throw std::logic_error("TBall::ProcessColorChange is not built yet");
}
