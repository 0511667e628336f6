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
std::function<int(TMenu&, float, float)> MenuManageHook = [](TMenu&, float, float) -> int {
    Missing("TMenu::Manage");
};
std::function<int(TMenu&, float, float)> MenuManageNoSoundHook = [](TMenu&, float, float) -> int {
    Missing("TMenu::ManageNoSound");
};
std::function<int(TMenu&, float, float)> MenuDrawHook = [](TMenu&, float, float) -> int {
    Missing("TMenu::Draw");
};
std::function<int(TMenu&)> MenuKillHook = [](TMenu&) -> int { Missing("TMenu::Kill"); };
std::function<int(TLoadingScreen&)> LoadingScreenStepHook = [](TLoadingScreen&) -> int {
    Missing("TLoadingScreen::Progress and Draw");
};
