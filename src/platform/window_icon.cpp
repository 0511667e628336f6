/*
 * Keeps one icon path for the whole process and decodes that file into a temporary SDL surface
 * each time the icon is shown; until a path is set, showing does nothing.
 */
#include "platform/window_icon.hpp"

#include "platform/image_file.hpp"

#include <SDL.h>

#include <optional>
#include <utility>

namespace platform {

namespace {

std::string& IconPath() {
    static std::string path;
    return path;
}

} // namespace

void UseWindowIcon(std::string pngPath) {
    IconPath() = std::move(pngPath);
}

void ShowWindowIcon(SDL_Window* const window) {
    if (!window || IconPath().empty())
        return;
    std::optional<Pixmap> picture = LoadPixmapFile(IconPath());
    if (!picture || picture->Empty())
        return;
    // The surface borrows the pixels, which SDL copies for the window before they go.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture->Data(), picture->Width(), picture->Height(), 32,
                                           picture->Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return;
    SDL_SetWindowIcon(window, surface);
    // Frees only the surface; the pixels still belong to `picture`, which releases them on return.
    SDL_FreeSurface(surface);
}

} // namespace platform
