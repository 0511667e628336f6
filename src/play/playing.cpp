#include "play/playing.hpp"

#include "platform/pixmap.hpp"
#include "play/ball.hpp"
#include "play/play_images.hpp"

TPlaying::TPlaying(TPlayHost* owner) : playImages(std::make_shared<TPlayImages>()), host(owner) {}

TPlaying::~TPlaying() = default;
