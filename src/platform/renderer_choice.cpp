/*
 * Decides whether a run draws with OpenGL or on the CPU, going from cheap evidence to costly. An
 * explicit request comes first, then a wish for software drawing, a missing X display, the X
 * server's extensions, and last the renderer name from a probe. The probe makes its OpenGL context
 * in a forked child and sends the name through a pipe, so a driver that crashes or hangs there
 * does not take the game with it.
 */
#include "platform/renderer_choice.hpp"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

bool SoftwareAsked(const char* value) {
    if (!value || !*value)
        return false;
    // Lowered first, so "No" and "FALSE" also mean no; any other text that is not empty, such as
    // "1", means yes.
    const std::string lower = Lower(value);
    return lower != "0" && lower != "false" && lower != "no";
}

// What the X server tells without loading a driver: no GLX, no OpenGL at all; no direct-rendering
// extension (a virtual or remote display), OpenGL only in software.
ServerGraphics AskServer() {
    Display* display = XOpenDisplay(nullptr);
    // Undecided passes the question to the probe, which then fails to open the display too and so
    // leads to the CPU backend.
    if (!display)
        return ServerGraphics::Undecided;
    const auto has = [&](const char* name) {
        int opcode = 0, event = 0, error = 0;
        return XQueryExtension(display, name, &opcode, &event, &error) != 0;
    };
    // One direct-rendering extension is enough to go on, but it does not prove hardware drawing,
    // so the answer is Undecided rather than a yes.
    const ServerGraphics answer = !has("GLX") ? ServerGraphics::Missing
                                  : has("DRI3") || has("DRI2") || has("NV-GLX")
                                      ? ServerGraphics::Undecided
                                      : ServerGraphics::SoftwareOnly;
    XCloseDisplay(display);
    return answer;
}

// Runs in the probe's child: makes an OpenGL context on an unmapped window and names its renderer.
std::string RendererHere() {
    // Nothing is freed on any path: the child exits right after this, which closes the connection
    // and releases what was made through it.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    int attributes[] = {GLX_RGBA, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual)
        return {};
    const GLXContext context = glXCreateContext(display, visual, nullptr, True);
    if (!context)
        return {};
    XSetWindowAttributes window{};
    const Window root = RootWindow(display, visual->screen);
    // The chosen visual may differ from the root window's, and X refuses such a window without a
    // colormap of its own visual.
    window.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    const Window probe = XCreateWindow(display, root, 0, 0, 1, 1, 0, visual->depth, InputOutput,
                                       visual->visual, CWColormap, &window);
    if (!glXMakeCurrent(display, probe, context))
        return {};
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A std::string must not be built from null, which glGetString returns on failure.
    return name ? name : "";
}

std::string ReadAll(int fd, const int waitMs) {
    std::string text;
    std::array<char, 256> buffer{};
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        // A timeout or a poll error gives up the text read so far, so that a half-sent name is not
        // taken for an answer.
        if (poll(&ready, 1, waitMs) <= 0)
            return {};
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        // Zero is the normal end: the child has exited and no write end of the pipe is open any
        // more.
        if (got <= 0)
            return text;
        text.append(buffer.data(), std::size_t(got));
    }
}

} // namespace

std::optional<Renderer> RequestedRenderer(const char* value) {
    if (!value)
        return std::nullopt;
    const std::string name = Lower(value);
    if (name == "gl" || name == "opengl")
        return Renderer::OpenGl;
    if (name == "cpu")
        return Renderer::Cpu;
    return std::nullopt;
}

std::string RendererRequestProblem(const char* value) {
    if (!value || value[0] == '\0' || RequestedRenderer(value))
        return {};
    return std::string("GLASSFALL_RENDERER is \"") + value +
           "\", which names no drawing backend (\"gl\" or \"cpu\"): the game chooses one itself";
}

std::string RendererRequestProblem() {
    return RendererRequestProblem(std::getenv("GLASSFALL_RENDERER"));
}

bool SoftwareRenderer(std::string_view name) {
    // Searched for as a part, since drivers put other words around it: "Software Rasterizer"
    // matches through "software".
    const std::string lower = Lower(name);
    return lower.find("llvmpipe") != std::string::npos || lower.find("softpipe") != std::string::npos ||
           lower.find("swrast") != std::string::npos || lower.find("software") != std::string::npos;
}

std::optional<std::string> ProbeOpenGlRenderer(const int waitMs) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string name = RendererHere();
        // With no name nothing is written, and the parent reads the empty pipe as no answer.
        if (!name.empty() && write(pipeEnds[1], name.data(), name.size()) < 0)
            _exit(1);
        // _exit skips the exit handlers and the unwritten stdio buffers copied from the parent,
        // which would otherwise take effect twice.
        _exit(0);
    }
    // The parent's copy of the write end must go before reading, or the pipe would never report
    // its end and ReadAll would run into its timeout.
    close(pipeEnds[1]);
    // A failed fork has to return here: the kill below would get -1, which signals every process
    // this one may signal.
    if (child < 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    const std::string name = ReadAll(pipeEnds[0], waitMs);
    close(pipeEnds[0]);
    // A child that hangs in its driver is not waited for.
    kill(child, SIGKILL);
    // Reaps the child so that no zombie stays; its exit status is ignored, as only the name
    // counts.
    waitpid(child, nullptr, 0);
    if (name.empty())
        return std::nullopt;
    return name;
}

Renderer ChooseRenderer() {
    return ChooseRenderer({std::getenv("GLASSFALL_RENDERER"), std::getenv("LIBGL_ALWAYS_SOFTWARE"),
                           std::getenv("DISPLAY"), AskServer, [] { return ProbeOpenGlRenderer(); }});
}

Renderer ChooseRenderer(const RendererFacts& facts) {
    // A request wins over everything else: "gl" gives OpenGL even when software drawing is asked
    // for.
    if (const std::optional<Renderer> asked = RequestedRenderer(facts.requested))
        return *asked;
    if (SoftwareAsked(facts.softwareAsked))
        return Renderer::Cpu;
    // Without an X display the window system alone knows; OpenGL is tried, and the CPU backend follows
    // where it fails.
    if (!facts.display)
        return Renderer::OpenGl;
    switch (facts.askServer()) {
    case ServerGraphics::Missing:
    case ServerGraphics::SoftwareOnly:
        return Renderer::Cpu;
    case ServerGraphics::Undecided:
        break;
    }
    const std::optional<std::string> name = facts.probeRenderer();
    // No name counts like a software one: both nothing and "llvmpipe" give the CPU backend.
    return name && !SoftwareRenderer(*name) ? Renderer::OpenGl : Renderer::Cpu;
}

} // namespace platform
