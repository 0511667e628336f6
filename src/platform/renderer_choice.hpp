#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The drawing backends a window can have.
enum class Renderer { OpenGl, Cpu };

// The backend GLASSFALL_RENDERER names ("gl" or "cpu"); nothing for any other value or none.
std::optional<Renderer> RequestedRenderer(const char* value);
// Why the value of GLASSFALL_RENDERER is passed over, for whoever set it; empty when it names a backend, is
// empty or is not set. Without an argument, for the run's environment.
std::string RendererRequestProblem(const char* value);
std::string RendererRequestProblem();
// Whether an OpenGL renderer of this name draws on the processor.
bool SoftwareRenderer(std::string_view name);
// How long the game waits for the probe's answer before it takes the CPU backend.
inline constexpr int kProbeWaitMs = 5000;
// The name of the OpenGL renderer the display gives, learnt in a short-lived child process so that this
// process never loads the driver; nothing when no OpenGL can be had there or no answer came within waitMs.
std::optional<std::string> ProbeOpenGlRenderer(int waitMs = kProbeWaitMs);
// What the X server tells of its OpenGL without a driver loaded: none at all, only drawn in software, or
// not known until a renderer is made.
enum class ServerGraphics { Missing, SoftwareOnly, Undecided };

// What the choice of backend reads: the run's environment, and the display, which is asked only when the
// rules before it left the choice open (a probe of the renderer takes a child process).
struct RendererFacts {
    const char* requested;     // GLASSFALL_RENDERER
    const char* softwareAsked; // LIBGL_ALWAYS_SOFTWARE
    const char* display;       // DISPLAY
    std::function<ServerGraphics()> askServer;
    std::function<std::optional<std::string>()> probeRenderer;
};

// The backend of this run: the one asked for, else OpenGL where it is drawn by graphics hardware and the
// CPU backend where it would be drawn on the processor or cannot be had.
Renderer ChooseRenderer();
Renderer ChooseRenderer(const RendererFacts& facts);

} // namespace platform
