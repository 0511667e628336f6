#include "play/ball.hpp"

#include <stdexcept>

// What the marble does not do yet fails loudly, naming what is missing. Each method leaves this file when
// it is built.

int TBall::LogicFlying() {
    throw std::logic_error("TBall::LogicFlying is not built yet");
}
