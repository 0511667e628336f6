#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The drawing backends a window can have.
enum class Renderer { OpenGl, Cpu };

// The backend GLASSFALL_RENDERER names ("gl" or "cpu"); nothing for any other value or none.
std::optional<Renderer> RequestedRenderer(const char* value);
// Whether an OpenGL renderer of this name draws on the processor.
bool SoftwareRenderer(std::string_view name);
// The name of the OpenGL renderer the display gives, learnt in a short-lived child process so that this
// process never loads the driver; nothing when no OpenGL can be had there.
std::optional<std::string> ProbeOpenGlRenderer();
// The backend of this run: the one asked for, else OpenGL where it is drawn by graphics hardware and the
// CPU backend where it would be drawn on the processor or cannot be had.
Renderer ChooseRenderer();

} // namespace platform
