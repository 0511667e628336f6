#pragma once

#include "platform/display.hpp"
#include "platform/window_queries.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The display as the game object drives it: its modes, opening and closing it, where the window lies on
// the desktop, and the system pointer over it. The platform's serves the game; tests put a fake in.
class TDisplayDevice {
public:
    virtual ~TDisplayDevice() = default;

    // Empty when a display that shows the game's window can be had; else why none can, for the player.
    virtual std::string DisplayProblem() const = 0;
    // The desktop's modes; empty when there is no video at all.
    virtual std::vector<platform::GraphicsMode> GraphicsModes() const = 0;
    // Whether the OpenGL drawing layer can serve a display.
    virtual bool OpenGLAvailable() const = 0;
    // Whether full screen at this depth can show a logical screen of width x height.
    virtual bool GraphicsModeExists(int width, int height, int depth) const = 0;
    // Depth 0 opens a window, any other depth full screen; an open display is closed first. False when
    // nothing opened.
    virtual bool OpenDisplay(int width, int height, int depth, int hertz) = 0;
    // Why the last opening failed; empty after one that served.
    virtual std::string DisplayFailure() const = 0;
    virtual void CloseDisplay() = 0;
    // Whether the open display's window is on the screen in its mode: an opening does not wait for ever
    // for a window manager that does not show it.
    virtual bool DisplayShown() const = 0;
    // The mode a window manager put the window in on its own, when it is not the display's; else empty.
    virtual std::optional<bool> FullScreenAskedByWindowManager() = 0;
    // Lets the system deliver what it has pending, so a closed display is really gone before the next.
    virtual void ProcessEvents() = 0;
    // The game's window while it has the input focus, else 0.
    virtual int KeyWindow() const = 0;
    virtual platform::DesktopPoint DesktopSize() const = 0;
    // The bottom-left corner of the logical screen on the desktop, y counted upwards.
    virtual platform::DesktopPoint WindowOrigin(int windowHandle) const = 0;
    virtual void ShowPointer() = 0;
    virtual void HidePointer() = 0;
};

// The display in use: the platform's unless UseGameDisplay put another in.
TDisplayDevice& GameDisplay();
// Makes `device` the display in use (null: the platform's) and points the window helpers' mode questions
// and the browser's leaving of full screen at it.
void UseGameDisplay(std::unique_ptr<TDisplayDevice> device);
