/*
 * Defines the one shared shell state and takes its pointer, event and pause-key defaults from the
 * platform layer.
 */
#include "shell/shell_state.hpp"

#include "platform/events.hpp"
#include "platform/key_table.hpp"
#include "platform/system.hpp"

TShellState::TShellState()
    : MovePointerHook(platform::MovePointer), GameEventSource(platform::TakeQueuedEvent),
      FRAMEWORK_PAUSE_KEY(platform::key::P) {}

TShellState shellState;
