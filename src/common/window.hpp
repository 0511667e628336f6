#pragma once

#include "common/numbers.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Window and system wrappers through which the shell asks about its window, the pointer, the desktop, the
// data folders and the display modes. Desktop positions count y upwards from the bottom of the desktop;
// the shell turns them round with ccFixMacWindowY. Window handles are 0 when there is no window. The
// wrappers for window properties and priorities that this system does not need give fixed answers.

// A memory report; this system gives no figures, so every count is 0.
class TMemoryStatus {
public:
    std::int32_t dwLength = 32; // bytes of the eight fields
    std::int32_t dwMemoryLoad = 0;
    std::int32_t dwTotalPhys = 0;
    std::int32_t dwAvailPhys = 0;
    std::int32_t dwTotalPageFile = 0;
    std::int32_t dwAvailPageFile = 0;
    std::int32_t dwTotalVirtual = 0;
    std::int32_t dwAvailVirtual = 0;
};

// A window report: the window and client rectangles and the window's styles; this system fills none.
class TWindowInfo {
public:
    std::int32_t cbSize = 0;
    std::int32_t wl = 0; // window rectangle
    std::int32_t wt = 0;
    std::int32_t wr = 0;
    std::int32_t wb = 0;
    std::int32_t cl = 0; // client rectangle
    std::int32_t ct = 0;
    std::int32_t cr = 0;
    std::int32_t cb = 0;
    std::int32_t dwStyle = 0;
    std::int32_t dwExStyle = 0;
    std::int32_t dwWindowStatus = 0;
    std::int32_t cxWindowBorders = 0;
    std::int32_t cyWindowBorders = 0;
    std::int16_t atomWindowType = 0;
    std::int16_t wCreatorVersion = 0;
};

// An operating-system version report; the game never asks for one.
class TOSVersionInfoEx {
public:
    std::int32_t dwOSVersionInfoSize = 0;
    std::int32_t dwVerMajor = 0;
    std::int32_t dwVerMinor = 0;
    std::int32_t dwBuildNumber = 0;
    std::int32_t dwPlatformId = 0;
    std::int32_t szCSDVersion = 0; // with the pads below, the 128-byte service-pack text
    std::int64_t pad0 = 0;
    std::int64_t pad1 = 0;
    std::int64_t pad2 = 0;
    std::int64_t pad3 = 0;
    std::int64_t pad4 = 0;
    std::int64_t pad5 = 0;
    std::int64_t pad6 = 0;
    std::int64_t pad7 = 0;
    std::int64_t pad8 = 0;
    std::int64_t pad9 = 0;
    std::int64_t pad10 = 0;
    std::int64_t pad11 = 0;
    std::int64_t pad12 = 0;
    std::int64_t pad13 = 0;
    std::int64_t pad14 = 0;
    std::int32_t pad15 = 0;
    std::int16_t wServicePackMajor = 0;
    std::int16_t wServicePackMinor = 0;
    std::int16_t wSuiteMask = 0;
    std::int8_t wProductType = 0;
    std::int8_t wReserved = 0;
};

// An entry of the system's user database; the game never reads one.
class TPasswdEntry {
public:
    const char* pw_name = nullptr;
    const char* pw_passwd = nullptr;
    std::int32_t pw_uid = 0;
    std::int32_t pw_gid = 0;
    const char* pw_gecos = nullptr;
    const char* pw_dir = nullptr;
    const char* pw_shell = nullptr;
};

// One mode of the display.
class TDisplayModeInfo {
public:
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    int Hertz = 0;
};

// The display's modes in the display's order.
using TDisplayModeQuery = std::function<std::vector<TDisplayModeInfo>()>;
// Makes `query` the one that the mode questions below ask; the shell wires the display's mode list in. An
// empty query unwires it, and while none is wired the mode questions throw std::logic_error.
void WireDisplayModes(TDisplayModeQuery query);

// What ccGetCursorPosOSX answers; tests wire a fake pointer in, and an empty query puts the platform's
// pointer back.
using TCursorPosQuery = std::function<std::shared_ptr<TPoint>()>;
void WireCursorPos(TCursorPosQuery query);

// The game's window while it has the input focus, else 0.
int ccGetActiveWindowOSX();
// The pointer on the desktop; null while there is no display to ask.
std::shared_ptr<TPoint> ccGetCursorPosOSX();
int ccGetDesktopSize(int& width, int& height);
// The bottom-left corner of the window's picture on the desktop.
std::shared_ptr<TPoint> ccGetWindowOriginOSX(int window);
// The top edge, counted down from the top of an area of `desktopHeight`, of a picture of the logical
// screen's height whose bottom edge lies at the upward `y`.
int ccFixMacWindowY(int y, int desktopHeight);
// The base folders of the writable data folder, without a trailing slash; empty when the system gives none.
std::string ccGetMacProfileUserDataFolder();
std::string ccGetSharedUserDataFolder();
std::shared_ptr<TMemoryStatus> ccGetMemoryStatus();

int ccCreateMutex(const std::string& name);
int ccCentreWindowHandle(int window);
int ccEnableMinimize(std::int64_t window);
int ccEnableMaximize(std::int64_t window);
int ccSetIcon(const std::string& appFile, int window);
int ccSetPriority(int processPriority, int threadPriority);
int ccMinimiseWindow(int window);
std::string ccGetVersionString();
int ccCentreWindow();
int ccVWait();
int ccGetVideoMemory();
int ccGiveDirectoryFullAccess(const std::string& path);
int ccSetWallpaper(const std::string& path);
std::string ccGetDirectXVersion();
int ccDirectXVersionIsValid();
std::string ccGetEnvVar(const std::string& name);
std::string ccGetSpecialFolder(int folder);
std::string ccGetLinuxSharedUserDataFolder();
std::shared_ptr<TPoint> ccGetCursorPos();
std::shared_ptr<TWindowInfo> ccGetWindowInfo();
std::shared_ptr<TWindowInfo> ccGetWindowInfoHandle(int window);
int ccWindowActive();
std::shared_ptr<TPoint> ccWindowPosition();
std::shared_ptr<TPoint> ccWindowPositionHandle(int window);

// Whether the display has a mode of exactly this size, depth and refresh rate.
int ccFindScreenRes(int width, int height, int depth, int hertz);
// One line per display mode on standard output.
int ccPrintGraphicsModes();
