/*
 * Holds the one display device the game uses and forwards its calls to the platform layer unless
 * another device was installed. GameDisplay creates the platform's device on first use, through
 * UseGameDisplay, which also wires the mode list and the browser's closing of the display. Both
 * wirings look the device up when called, so they follow a later replacement.
 */
#include "shell/display_device.hpp"

#include "common/web_links.hpp"
#include "common/window.hpp"
#include "platform/events.hpp"
#include "platform/system.hpp"

#include <utility>

namespace {

class PlatformDisplay final : public TDisplayDevice {
public:
    std::string DisplayProblem() const override { return platform::DisplayProblem(); }
    std::vector<platform::GraphicsMode> GraphicsModes() const override { return platform::GraphicsModes(); }
    // The OpenGL context comes with the window, so a machine without it fails at the opening instead.
    bool OpenGLAvailable() const override { return true; }
    bool GraphicsModeExists(const int width, const int height, const int depth) const override {
        return platform::GraphicsModeExists(width, height, depth);
    }
    bool OpenDisplay(const int width, const int height, const int depth, const int hertz) override {
        return platform::OpenDisplay(width, height, depth, hertz);
    }
    std::string DisplayFailure() const override { return platform::DisplayFailure(); }
    void CloseDisplay() override { platform::CloseDisplay(); }
    bool DisplayShown() const override { return platform::DisplayShown(); }
    std::optional<bool> FullScreenAskedByWindowManager() override {
        return platform::FullScreenAskedByWindowManager();
    }
    void ProcessEvents() override { platform::CollectSystemEvents(); }
    int KeyWindow() const override { return platform::KeyWindow(); }
    platform::DesktopPoint DesktopSize() const override { return platform::DesktopSize(); }
    platform::DesktopPoint WindowOrigin(const int windowHandle) const override {
        return platform::WindowOrigin(windowHandle);
    }
    void ShowPointer() override { platform::ShowPointer(); }
    void HidePointer() override { platform::HidePointer(); }
};

// A function-local static exists from the first call on, so the order in which source files are
// initialised does not matter.
std::unique_ptr<TDisplayDevice>& CurrentDevice() {
    static std::unique_ptr<TDisplayDevice> device;
    return device;
}

std::vector<TDisplayModeInfo> ModesOfGameDisplay() {
    std::vector<TDisplayModeInfo> modes;
    for (const platform::GraphicsMode& mode : GameDisplay().GraphicsModes()) {
        modes.push_back({mode.width, mode.height, mode.depth, mode.hertz});
    }
    return modes;
}

} // namespace

// The reference is valid until the next UseGameDisplay, which destroys the device; fetch it anew
// rather than keep it.
TDisplayDevice& GameDisplay() {
    if (!CurrentDevice()) {
        UseGameDisplay(nullptr);
    }
    return *CurrentDevice();
}

void UseGameDisplay(std::unique_ptr<TDisplayDevice> device) {
    // Stored before the wiring, so that a mode question finds a device and does not enter
    // UseGameDisplay again through GameDisplay.
    CurrentDevice() = device ? std::move(device) : std::make_unique<PlatformDisplay>();
    WireDisplayModes(ModesOfGameDisplay);
    webLinkHooks().ccCloseDisplayHook = [] { GameDisplay().CloseDisplay(); };
}
