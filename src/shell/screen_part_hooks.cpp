#include "shell/screen_part_hooks.hpp"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Missing(const std::string& operation) {
    throw std::logic_error(operation + " is not wired into the screens yet");
}

} // namespace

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
