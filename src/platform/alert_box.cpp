#include "platform/alert_box.hpp"

#include "platform/alert_lines.hpp"

#include <X11/Xlib.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr const char* kTitle = "Glassfall";
// SDL's box draws its text in this font set and leaves one line's height free on each side of it.
constexpr const char* kBoxFont = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";
// Room for a window manager's frame around the box.
constexpr int kFrameAllowance = 32;
// SDL's box puts its lines two pixels apart, and spends about six lines' room on its margins and button.
constexpr int kLineGap = 2;
constexpr int kBoxLinesBesideText = 6;

pid_t boxProcess = 0;

// SDL shows its box from a child it forks from here; that child too must end when this process does.
void NoteForkingProcess() {
    boxProcess = getpid();
}

void EndWithForkingProcess() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxProcess) {
        _exit(1);
    }
}

// The default handlers call exit(), which would run the game's static destructors in a process that
// never made them work; a lost X server or a protocol error just ends the alert.
int EndOnXError(Display*, XErrorEvent*) {
    _exit(1);
}

int EndOnXConnectionLoss(Display*) {
    _exit(1);
}

// Owns one X connection and the font set SDL will draw in, to measure the text as the box will show it.
class BoxFont {
public:
    BoxFont() : display(XOpenDisplay(nullptr)) {
        if (display == nullptr) {
            return;
        }
        char** missing = nullptr;
        int missingCount = 0;
        fontSet = XCreateFontSet(display, kBoxFont, &missing, &missingCount, nullptr);
        if (missing != nullptr) {
            XFreeStringList(missing);
        }
    }
    ~BoxFont() {
        if (fontSet != nullptr) {
            XFreeFontSet(display, fontSet);
        }
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

    bool Ready() const { return fontSet != nullptr; }
    int ScreenWidth() const { return DisplayWidth(display, DefaultScreen(display)); }
    int ScreenHeight() const { return DisplayHeight(display, DefaultScreen(display)); }
    XRectangle Extents(const std::string_view text) const {
        XRectangle ink{};
        XRectangle logical{};
        Xutf8TextExtents(fontSet, text.data(), int(text.size()), &ink, &logical);
        return logical;
    }

private:
    Display* const display;
    XFontSet fontSet = nullptr;
};

// The message with its lines broken, and long paths shortened, so that the box, which is as wide as its
// widest line and a line's height on each side, and as tall as its lines and button, keeps inside the
// screen with its frame.
std::optional<std::string> FittedMessage(const std::string& message) {
    const BoxFont font;
    if (!font.Ready()) {
        return std::nullopt;
    }
    const int lineHeight = font.Extents("Mg").height;
    const int sideRoom = lineHeight + 2;
    const int width = std::max(1, font.ScreenWidth() - 2 * (sideRoom + kFrameAllowance));
    const int lines =
        (font.ScreenHeight() - 2 * kFrameAllowance) / (lineHeight + kLineGap) - kBoxLinesBesideText;
    return FitAlertText(message, width, lines,
                        [&font](const std::string_view text) { return int(font.Extents(text).width); });
}

bool switchUnderstood = false;

} // namespace

void RunAlertBoxWhenAsked(const int argc, char** const argv) {
    if (argc == 3 && std::string_view(argv[1]) == kAlertBoxSwitch) {
        RunAlertBox(argv[2]);
    }
    switchUnderstood = true;
}

bool ShowsAlertsInOwnProcess() {
    return switchUnderstood;
}

void RunAlertBox(const std::string& message) {
    XSetErrorHandler(EndOnXError);
    XSetIOErrorHandler(EndOnXConnectionLoss);
    pthread_atfork(NoteForkingProcess, nullptr, EndWithForkingProcess);
    // SDL draws in the player's locale; the text is measured in the same one.
    std::setlocale(LC_ALL, "");
    const std::optional<std::string> fitted = FittedMessage(message);
    if (!fitted) {
        _exit(1);
    }
    const SDL_MessageBoxButtonData button = AlertOkButton();
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, nullptr, kTitle, fitted->c_str(), 1, &button, nullptr};
    int pressed = 0;
    _exit(SDL_ShowMessageBox(&box, &pressed) == 0 ? 0 : 1);
}

SDL_MessageBoxButtonData AlertOkButton() {
    return {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
}

} // namespace platform
