#include "platform/event_translation.hpp"

#include "platform/key_table.hpp"
#include "platform/logical_screen.hpp"
#include "platform/window_link.hpp"

#include <SDL2/SDL_events.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// SDL's text input leaves out the editing keys; the text fields expect them as characters.
int CharacterOfKey(const SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_BACKSPACE:
        return 8;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return 13;
    case SDL_SCANCODE_ESCAPE:
        return 27;
    default:
        return 0;
    }
}

int SequenceLength(const unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Decodes one UTF-8 sequence at the front of text; 0 for a malformed one (which is then skipped byte by
// byte), so broken input can never smuggle in an overlong or surrogate code point.
char32_t DecodeOne(const std::string_view text, int& length) {
    const auto lead = static_cast<unsigned char>(text[0]);
    length = SequenceLength(lead);
    if (length == 0 || size_t(length) > text.size()) {
        length = 1;
        return 0;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return 0;
        }
        point = (point << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = point >= kSmallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    if (!valid) {
        length = 1;
        return 0;
    }
    return point;
}

void AddTypedText(const SDL_TextInputEvent& input, std::vector<Event>& out) {
    std::string_view text(input.text, strnlen(input.text, sizeof input.text));
    while (!text.empty()) {
        int length = 1;
        const char32_t point = DecodeOne(text, length);
        text.remove_prefix(length);
        // Control characters come from the key events; never twice.
        if (point >= 32 && point != 127) {
            out.push_back({EventKind::KeyChar, int(point)});
        }
    }
}

void AddKey(const SDL_KeyboardEvent& key, std::vector<Event>& out) {
    const int code = VirtualKeyFromScancode(key.keysym.scancode);
    if (code >= 0) {
        const EventKind kind = key.type == SDL_KEYUP ? EventKind::KeyUp
                               : key.repeat          ? EventKind::KeyRepeat
                                                     : EventKind::KeyDown;
        out.push_back({kind, code});
    }
    const int character = key.type == SDL_KEYDOWN ? CharacterOfKey(key.keysym.scancode) : 0;
    if (character != 0) {
        out.push_back({EventKind::KeyChar, character});
    }
}

LogicalPoint PointerPosition(const int windowX, const int windowY, const bool confineToScreen) {
    LogicalPoint point = WindowToLogical(float(windowX), float(windowY));
    if (confineToScreen) {
        point.x = std::clamp(point.x, 0, kLogicalWidth - 1);
        point.y = std::clamp(point.y, 0, kLogicalHeight - 1);
    }
    return point;
}

void AddButton(const SDL_MouseButtonEvent& button, const bool confineToScreen, std::vector<Event>& out) {
    const int number = GameMouseButton(button.button);
    if (number == 0) {
        return;
    }
    const LogicalPoint at = PointerPosition(button.x, button.y, confineToScreen);
    const EventKind kind = button.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
    out.push_back({kind, number, at.x, at.y});
}

void AddWheel(const SDL_MouseWheelEvent& wheel, std::vector<Event>& out) {
    const int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (steps != 0) {
        out.push_back({EventKind::MouseWheel, steps});
    }
}

void AddWindowChange(const SDL_WindowEvent& window, std::vector<Event>& out) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        out.push_back({EventKind::AppSuspend});
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        out.push_back({EventKind::AppResume});
        break;
    case SDL_WINDOWEVENT_CLOSE:
        out.push_back({EventKind::AppTerminate});
        break;
    default:
        break;
    }
}

} // namespace

int GameMouseButton(const int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

std::vector<Event> TranslateSdlEvent(const SDL_Event& event, const bool confineToScreen) {
    std::vector<Event> out;
    switch (event.type) {
    case SDL_QUIT:
        out.push_back({EventKind::AppTerminate});
        break;
    case SDL_WINDOWEVENT:
        AddWindowChange(event.window, out);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        AddKey(event.key, out);
        break;
    case SDL_TEXTINPUT:
        AddTypedText(event.text, out);
        break;
    case SDL_MOUSEMOTION: {
        const LogicalPoint at = PointerPosition(event.motion.x, event.motion.y, confineToScreen);
        out.push_back({EventKind::MouseMove, 0, at.x, at.y});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        AddButton(event.button, confineToScreen, out);
        break;
    case SDL_MOUSEWHEEL:
        AddWheel(event.wheel, out);
        break;
    default:
        break;
    }
    return out;
}

} // namespace platform
