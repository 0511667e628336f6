#pragma once

#include <functional>
#include <memory>

class TGame;
class TGameImage;
class TSprite;

namespace platform {
class Channel;
} // namespace platform

// The game object's calls into the shared fade, the screens, the sprites and the tear-down, kept apart
// from the display, keys and music code so their tests can record them. Each is wired to the real call;
// one whose operation is not built yet throws std::logic_error naming what is missing.
struct TGameLinks {
    // Whether the shared fade runs (TGame::Fading: GameFade->Active).
    std::function<int(TGame& game)> Fading;
    // Escape ends the running fade: a fade-in is first marked aborted with key 0 (FadeInAborted 1,
    // AbortKey 0), then GameFade->Finish().
    std::function<void(TGame& game)> EndFadeByEscape;
    // Starts a fade-out that lets the screen animate, taking `channel` (may be null) along:
    // GameFade->Init(ms, 1, channel, 1, 0, null). A fade that already runs ignores it.
    std::function<void(TGame& game, int ms, const std::shared_ptr<platform::Channel>& channel)> StartFadeOut;
    // The current screen names where Escape leads: CurrentTScreen->SetEscDestination(), a fade length in
    // ms or 0 for the usual one.
    std::function<int(TGame& game)> SetEscDestination;
    // The current screen's own keys: CurrentTScreen->SpecificKeys().
    std::function<int(TGame& game)> SpecificKeys;
    // A sprite of the image centred on the logical screen: TSprite::Create(image, 0, 0), then Centre().
    std::function<std::shared_ptr<TSprite>(const std::shared_ptr<TGameImage>& image)> CentredSprite;
    // TSprite::Draw.
    std::function<int(TSprite& sprite)> DrawSprite;
    // TGame::RestoreMouseCoords: the system pointer back at the mouse record's position.
    std::function<int(TGame& game)> RestoreMouseCoords;
};

extern TGameLinks GameLinks;

// Every link unwired again: each throws std::logic_error naming itself.
TGameLinks UnwiredGameLinks();
