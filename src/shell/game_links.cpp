#include "shell/game_links.hpp"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Missing(const std::string& call) {
    throw std::logic_error(call + " is not wired into the game object yet");
}

} // namespace

TGameLinks UnwiredGameLinks() {
    TGameLinks links;
    links.Fading = [](TGame&) -> int { Missing("TGame::Fading"); };
    links.EndFadeByEscape = [](TGame&) { Missing("TGameFade::Finish"); };
    links.StartFadeOut = [](TGame&, int, const std::shared_ptr<platform::Channel>&) {
        Missing("TGameFade::Init");
    };
    links.SetEscDestination = [](TGame&) -> int { Missing("TScreen::SetEscDestination"); };
    links.SpecificKeys = [](TGame&) -> int { Missing("TScreen::SpecificKeys"); };
    links.CentredSprite = [](const std::shared_ptr<TGameImage>&) -> std::shared_ptr<TSprite> {
        Missing("TSprite::Create");
    };
    links.DrawSprite = [](TSprite&) -> int { Missing("TSprite::Draw"); };
    links.RestoreMouseCoords = [](TGame&) -> int { Missing("TGame::RestoreMouseCoords"); };
    return links;
}

TGameLinks GameLinks = UnwiredGameLinks();
