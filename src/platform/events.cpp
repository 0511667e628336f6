#include "platform/events.hpp"

#include "platform/alert_keys.hpp"
#include "platform/draw.hpp"
#include "platform/event_pump_gate.hpp"
#include "platform/event_translation.hpp"
#include "platform/key_table.hpp"
#include "platform/polled_input.hpp"
#include "platform/quit_signals.hpp"
#include "platform/window_link.hpp"
#include "platform/window_manager.hpp"
#include "platform/x_events_waiting.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <deque>

namespace platform {

namespace {

std::deque<Event> queue;
EventPumpGate pumpGate;

bool InFullScreen() {
    SDL_Window* const window = CurrentWindowLink().window;
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The game only ever uses the latest pointer position, so a run of moves keeps just the last one; a long
// blocking loop that never drains the queue then cannot pile up thousands of them.
void Enqueue(const Event& event) {
    if (event.kind == EventKind::MouseMove && !queue.empty() && queue.back().kind == EventKind::MouseMove) {
        queue.back() = event;
        return;
    }
    queue.push_back(event);
}

void Take(const Event& event) {
    FeedPolledInput(event);
    Enqueue(event);
}

// Command+Q is a quit request like the window's close button. The main loop's tick sees it among the keys,
// but a blocking loop (the splash, an alert) throws the keys away: there it must still end the game.
bool IsQuitRequest(const Event& event) {
    const bool commandQ = event.kind == EventKind::KeyDown && event.withCommand && event.data == key::Q;
    return event.kind == EventKind::AppTerminate || commandQ;
}

// What the window showed may be gone; a still screen would otherwise not be drawn again.
void NoteWindowChange(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        ForgetShownFrame();
        break;
    default:
        break;
    }
}

// The next of SDL's events, pumped for once a pass where the gate lets it.
bool NextSdlEvent(SDL_Event& event, const bool pump) {
    if (pump)
        return SDL_PollEvent(&event) != 0;
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

} // namespace

void CollectSystemEvents() {
    if (TakeQuitSignal()) {
        Take({EventKind::AppTerminate});
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    const bool confine = InFullScreen();
    const std::uint64_t now = SDL_GetTicks64();
    const bool pump = pumpGate.PumpsUnseen(now) || XEventsWaiting(CurrentWindowLink().window);
    SDL_Event sdlEvent;
    bool took = false;
    while (NextSdlEvent(sdlEvent, pump)) {
        took = true;
        if (sdlEvent.type == SDL_SYSWMEVENT) {
            NoteSystemWindowEvent(sdlEvent);
            continue;
        }
        if (!GameAlertKeys().Passes(sdlEvent)) {
            continue;
        }
        NoteWindowChange(sdlEvent);
        for (const Event& event : TranslateSdlEvent(sdlEvent, confine)) {
            Take(event);
        }
    }
    if (took)
        pumpGate.NoteEvents(now);
}

bool PollEvent(Event& event) {
    if (queue.empty()) {
        CollectSystemEvents();
    }
    return TakeQueuedEvent(event);
}

bool TakeQueuedEvent(Event& event) {
    if (queue.empty()) {
        return false;
    }
    event = queue.front();
    queue.pop_front();
    return true;
}

void DrainEvents() {
    CollectSystemEvents();
    const auto quits = std::ranges::count_if(queue, IsQuitRequest);
    queue.assign(std::size_t(quits), Event{EventKind::AppTerminate});
}

bool QuitRequestWaiting() {
    CollectSystemEvents();
    return std::any_of(queue.begin(), queue.end(), IsQuitRequest);
}

} // namespace platform
