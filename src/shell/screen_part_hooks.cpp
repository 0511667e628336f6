#include "shell/screen_part_hooks.hpp"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Missing(const std::string& operation) {
    throw std::logic_error(operation + " is not wired into the screens yet");
}

} // namespace

std::function<int(TLoadingScreen&)> LoadingScreenStepHook = [](TLoadingScreen&) -> int {
    Missing("TLoadingScreen::Progress and Draw");
};
