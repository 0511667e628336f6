/*
 * Answers the shell's questions about its window, the pointer, the desktop, the data folders and
 * the display modes. Answers come by three routes: straight from the platform layer, from two
 * queries that can be swapped at run time, or as fixed values. The display-mode query has no
 * fallback and must be wired before the mode functions run, while the pointer query falls back to
 * the platform. Points and reports are handed out as shared pointers, and some of the position
 * functions answer null, so callers check before reading.
 */
#include "common/window.hpp"

#include "common/screen_size.hpp"
#include "platform/folders.hpp"
#include "platform/system.hpp"
#include "platform/window_queries.hpp"

#include <stdexcept>
#include <utility>

namespace {

TDisplayModeQuery displayModes;
TCursorPosQuery cursorPos;

std::shared_ptr<TPoint> NewPoint(const int x, const int y) {
    auto point = std::make_shared<TPoint>();
    point->Set(x, y);
    return point;
}

// Asks the wired query anew on each call and keeps no list, so a change in the display's modes
// shows at the next question.
std::vector<TDisplayModeInfo> DisplayModes() {
    if (!displayModes) {
        throw std::logic_error("display modes not wired");
    }
    return displayModes();
}

} // namespace

void WireDisplayModes(TDisplayModeQuery query) {
    displayModes = std::move(query);
}

int ccGetActiveWindowOSX() {
    return platform::KeyWindow();
}

void WireCursorPos(TCursorPosQuery query) {
    cursorPos = std::move(query);
}

std::shared_ptr<TPoint> ccGetCursorPosOSX() {
    // A wired query takes full precedence: its answer is passed on as it is, even when null, and
    // the platform is then not asked.
    if (cursorPos) {
        return cursorPos();
    }
    const std::optional<platform::DesktopPoint> cursor = platform::CursorPosition();
    if (!cursor) {
        return nullptr;
    }
    return NewPoint(cursor->x, cursor->y);
}

int ccGetDesktopSize(int& width, int& height) {
    const platform::DesktopPoint size = platform::DesktopSize();
    width = size.x;
    height = size.y;
    return 1;
}

std::shared_ptr<TPoint> ccGetWindowOriginOSX(const int window) {
    const platform::DesktopPoint origin = platform::WindowOrigin(window);
    return NewPoint(origin.x, origin.y);
}

// The upward y of the bottom edge plus ScreenHeight is the upward top edge, and taking that from
// the desktop height counts it downwards. With y 100 and a desktop height of 1000 the result is
// 900 - ScreenHeight. Applying the function twice gives y back.
int ccFixMacWindowY(const int y, const int desktopHeight) {
    return desktopHeight - (y + ScreenHeight);
}

std::string ccGetMacProfileUserDataFolder() {
    return platform::UserDataFolder();
}

std::string ccGetSharedUserDataFolder() {
    return platform::SharedDataFolder();
}

std::shared_ptr<TMemoryStatus> ccGetMemoryStatus() {
    return std::make_shared<TMemoryStatus>();
}

int ccCreateMutex(const std::string& /*name*/) {
    return 0;
}

int ccCentreWindowHandle(int /*window*/) {
    return 0;
}

int ccEnableMinimize(std::int64_t /*window*/) {
    return 0;
}

int ccEnableMaximize(std::int64_t /*window*/) {
    return 0;
}

int ccSetIcon(const std::string& /*appFile*/, int /*window*/) {
    return 0;
}

int ccSetPriority(int /*processPriority*/, int /*threadPriority*/) {
    return 0;
}

int ccMinimiseWindow(int /*window*/) {
    return 0;
}

std::string ccGetVersionString() {
    return "";
}

int ccCentreWindow() {
    return 0;
}

int ccVWait() {
    return 0;
}

int ccGetVideoMemory() {
    return 0;
}

int ccGiveDirectoryFullAccess(const std::string& /*path*/) {
    return 0;
}

int ccSetWallpaper(const std::string& /*path*/) {
    return 0;
}

std::string ccGetDirectXVersion() {
    return "";
}

// Works by exclusion: only an exact text match with an entry of the list gives 0, and whatever is
// not listed counts as valid.
int ccDirectXVersionIsValid() {
    const std::string version = ccGetDirectXVersion();
    for (const char* const tooOld : {"1.0", "2.0", "3.0", "5.0", "6.0"}) {
        if (version == tooOld) {
            return 0;
        }
    }
    return 1;
}

std::string ccGetEnvVar(const std::string& /*name*/) {
    return "";
}

std::string ccGetSpecialFolder(int /*folder*/) {
    return "";
}

std::string ccGetLinuxSharedUserDataFolder() {
    return "";
}

// Does not consult the query set by WireCursorPos; the real pointer comes from ccGetCursorPosOSX.
std::shared_ptr<TPoint> ccGetCursorPos() {
    return NewPoint(0, 0);
}

std::shared_ptr<TWindowInfo> ccGetWindowInfo() {
    return std::make_shared<TWindowInfo>();
}

std::shared_ptr<TWindowInfo> ccGetWindowInfoHandle(int /*window*/) {
    return std::make_shared<TWindowInfo>();
}

int ccWindowActive() {
    return 0;
}

std::shared_ptr<TPoint> ccWindowPosition() {
    return nullptr;
}

std::shared_ptr<TPoint> ccWindowPositionHandle(int /*window*/) {
    return nullptr;
}

// All four values must agree in the same mode: asking for 60 hertz when the display lists 59 gives
// 0. An empty mode list gives 0 too.
int ccFindScreenRes(const int width, const int height, const int depth, const int hertz) {
    for (const TDisplayModeInfo& mode : DisplayModes()) {
        if (mode.Width == width && mode.Height == height && mode.Depth == depth && mode.Hertz == hertz) {
            return 1;
        }
    }
    return 0;
}

int ccPrintGraphicsModes() {
    // One copy of the list serves the whole loop, so the printed numbers, which count from 0,
    // belong to a single answer of the query.
    const std::vector<TDisplayModeInfo> modes = DisplayModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const TDisplayModeInfo& mode = modes[i];
        platform::ConsolePrint(std::to_string(i) + " Width: " + std::to_string(mode.Width) + " Height: " +
                               std::to_string(mode.Height) + " Depth: " + std::to_string(mode.Depth) +
                               " Hertz: " + std::to_string(mode.Hertz));
    }
    return 0;
}
