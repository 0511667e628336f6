#include "platform/alert_box.hpp"

namespace platform {

SDL_MessageBoxButtonData AlertOkButton() {
    return {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
}

} // namespace platform
