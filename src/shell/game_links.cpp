/*
 * Builds the table of calls through which other code reaches the fade, the screens and the
 * sprites. WiredGameLinks starts from the throwing stubs of UnwiredGameLinks and replaces each
 * with the real call, so a link added only to the stubs fails with its own name instead of as an
 * empty std::function.
 */
#include "shell/game_links.hpp"

#include "gfx/sprite.hpp"
#include "shell/game.hpp"
#include "shell/game_fade.hpp"
#include "shell/screen.hpp"

#include <stdexcept>
#include <string>

namespace {

// Being [[noreturn]], it lets the stubs below declare a result without returning one.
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

namespace {

// The fade-in is marked as cut short by Escape before it ends, so the screen knows why.
void EndFadeByEscape(TGame& game) {
    TGameFade& fade = *game.GameFade;
    if (fade.Out == 0) {
        fade.FadeInAborted = 1;
        fade.AbortKey = 0;
    }
    fade.Finish();
}

TGameLinks WiredGameLinks() {
    TGameLinks links = UnwiredGameLinks();
    links.Fading = [](TGame& game) { return game.Fading(); };
    links.EndFadeByEscape = EndFadeByEscape;
    links.StartFadeOut = [](TGame& game, const int ms, const std::shared_ptr<platform::Channel>& channel) {
        // The first 1 makes it a fade-out, the second lets the screen go on animating.
        game.GameFade->Init(float(ms), 1, channel, 1, 0, nullptr);
    };
    // CurrentTScreen is looked up at each call, so the link follows screen changes; a screen must
    // be set by then.
    links.SetEscDestination = [](TGame& game) { return game.CurrentTScreen->SetEscDestination(); };
    links.SpecificKeys = [](TGame& game) { return game.CurrentTScreen->SpecificKeys(); };
    links.CentredSprite = [](const std::shared_ptr<TGameImage>& image) {
        std::shared_ptr<TSprite> sprite = TSprite::Create(image, 0.0f, 0.0f);
        sprite->Centre();
        return sprite;
    };
    links.DrawSprite = [](TSprite& sprite) { return sprite.Draw(); };
    links.RestoreMouseCoords = [](TGame& game) { return game.RestoreMouseCoords(); };
    return links;
}

} // namespace

// Filled during static initialisation, which needs no game object yet, because the links receive
// theirs as an argument when called.
TGameLinks GameLinks = WiredGameLinks();
