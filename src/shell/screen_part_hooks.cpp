#include "shell/screen_part_hooks.hpp"

#include "gfx/sprite.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

[[noreturn]] void Missing(const std::string& operation) {
    throw std::logic_error(operation + " is not wired into the screens yet");
}

} // namespace

std::function<std::shared_ptr<TSprite>(std::shared_ptr<TGameImage>, float, float)> SpriteCreateHook =
    [](std::shared_ptr<TGameImage> picture, const float x, const float y) {
        return TSprite::Create(std::move(picture), x, y);
    };
std::function<int(TSprite&)> SpriteDrawHook = [](TSprite& sprite) { return sprite.Draw(); };
std::function<int(TLoadingScreen&)> LoadingScreenStepHook = [](TLoadingScreen&) -> int {
    Missing("TLoadingScreen::Progress and Draw");
};
