#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Shows the message in a modal box titled "Glassfall" with one OK button, which Return and Escape press
// too; with no display to show it on, or when the box cannot be shown, the message goes to standard error
// instead.
void ShowAlert(const std::string& message);
// Writes the message to standard error as one line, as it stands, for a terminal or a log.
void PrintError(const std::string& message);

void ShowPointer();
void HidePointer();
// Puts the system pointer on the given point of the logical screen; nothing while no display is open.
void MovePointer(int x, int y);

// Opens a local page in the player's browser and does not wait for it; a failure is ignored.
void OpenLocalPage(const std::string& path);
// The program and arguments that open a page, run as they stand (never through a shell).
std::vector<std::string> BrowserCommand(const std::string& path);

// Writes the text as one line to standard output.
void ConsolePrint(const std::string& text);

// The bytes the memory allocator has handed out and not yet taken back.
std::size_t AllocatedBytes();

} // namespace platform
