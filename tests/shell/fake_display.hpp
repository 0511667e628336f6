#pragma once

#include "shell/display_device.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A display whose modes, failures and window place the test sets; it logs every call that changes
// something, as "open 800x600x32@60", "close", "events", "show pointer", "hide pointer".
class FakeDisplay final : public TDisplayDevice {
public:
    std::string DisplayProblem() const override { return problem; }
    std::vector<platform::GraphicsMode> GraphicsModes() const override { return modes; }
    bool OpenGLAvailable() const override { return openGL; }
    bool GraphicsModeExists(int, int, const int depth) const override {
        return std::any_of(modes.begin(), modes.end(),
                           [&](const platform::GraphicsMode& mode) { return mode.depth == depth; });
    }
    bool OpenDisplay(const int width, const int height, const int depth, const int hertz) override {
        log.push_back("open " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                      std::to_string(depth) + "@" + std::to_string(hertz));
        open = !failingDepths.contains(depth);
        shownDepth = depth;
        fullScreen = open && depth != 0;
        failure = open ? "" : "no window at depth " + std::to_string(depth);
        return open;
    }
    std::string DisplayFailure() const override { return failure; }
    void CloseDisplay() override {
        log.push_back("close");
        open = false;
        fullScreen = false;
    }
    bool DisplayShown() const override { return open && !unshownDepths.contains(shownDepth); }
    std::optional<bool> FullScreenAskedByWindowManager() override {
        return std::exchange(askedByWindowManager, std::nullopt);
    }
    void ProcessEvents() override { log.push_back("events"); }
    int KeyWindow() const override { return open ? keyWindow : 0; }
    platform::DesktopPoint DesktopSize() const override { return desktop; }
    platform::DesktopPoint WindowOrigin(int) const override {
        ++originQueries;
        return origin;
    }
    void ShowPointer() override { log.push_back("show pointer"); }
    void HidePointer() override { log.push_back("hide pointer"); }

    std::string problem; // why no display can be had; empty: one can
    std::vector<platform::GraphicsMode> modes{{1920, 1080, 32, 60}, {1920, 1080, 16, 60}};
    bool openGL = true;
    std::set<int> failingDepths; // openings at these depths fail; 0 is the window
    std::string failure;         // why the last opening failed
    std::set<int> unshownDepths; // openings at these depths open, but no window manager shows them in time
    int shownDepth = 0;
    std::optional<bool> askedByWindowManager; // the next answer of FullScreenAskedByWindowManager
    platform::DesktopPoint desktop{1920, 1080};
    platform::DesktopPoint origin; // bottom-left of the logical screen, y upwards
    int keyWindow = 7;
    bool open = false;
    bool fullScreen = false;
    std::vector<std::string> log;
    mutable int originQueries = 0;
};

// Puts a fake display in for the life of the object; the platform's comes back after.
class FakeDisplayInUse {
public:
    FakeDisplayInUse() {
        auto device = std::make_unique<FakeDisplay>();
        display = device.get();
        UseGameDisplay(std::move(device));
    }
    ~FakeDisplayInUse() { UseGameDisplay(nullptr); }
    FakeDisplayInUse(const FakeDisplayInUse&) = delete;
    FakeDisplayInUse& operator=(const FakeDisplayInUse&) = delete;

    FakeDisplay* display = nullptr;
};
