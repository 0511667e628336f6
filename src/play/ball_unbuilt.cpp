#include "play/ball.hpp"

#include <stdexcept>

// What the marble does not do yet fails loudly, naming what is missing. Each method leaves this file when
// it is built.

int TBall::Init(int, TPlaying*, int) {
    throw std::logic_error("TBall::Init is not built yet");
}
