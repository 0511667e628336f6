#include "platform/event_translation.hpp"

#include "platform/key_table.hpp"
#include "platform/logical_screen.hpp"
#include "platform/text.hpp"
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
        return '\b';
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return '\r';
    case SDL_SCANCODE_ESCAPE:
        return '\x1B';
    default:
        return 0;
    }
}

void AddTypedText(const SDL_TextInputEvent& input, std::vector<Event>& out) {
    const std::string_view text(input.text, strnlen(input.text, sizeof input.text));
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint point = DecodeUtf8At(text, at);
        at += point.length;
        // A malformed sequence is dropped byte by byte, so broken input can never smuggle in an overlong
        // or surrogate code point. Control characters come from the key events; never twice.
        if (!point.Malformed() && point.codePoint >= 32 && point.codePoint != 127) {
            out.push_back({EventKind::KeyChar, int(point.codePoint)});
        }
    }
}

void AddKey(const SDL_KeyboardEvent& key, std::vector<Event>& out) {
    const int code = VirtualKeyFromScancode(key.keysym.scancode);
    if (code >= 0) {
        const EventKind kind = key.type == SDL_KEYUP ? EventKind::KeyUp
                               : key.repeat          ? EventKind::KeyRepeat
                                                     : EventKind::KeyDown;
        // SDL's modifier state of the event is the keyboard as it stood when this key went down. Command is
        // the Super key here; Control counts too, as Control+Q quits other programs on this desktop.
        const bool press = kind == EventKind::KeyDown;
        const bool withCommand = press && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        const bool withAlt = press && (key.keysym.mod & KMOD_ALT) != 0;
        out.push_back({kind, code, 0, 0, withCommand, withAlt});
    }
    // The system's auto-repeat types no editing character: a text field repeats a held Backspace itself.
    const int character =
        key.type == SDL_KEYDOWN && key.repeat == 0 ? CharacterOfKey(key.keysym.scancode) : 0;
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
