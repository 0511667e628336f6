#pragma once

#include <string>

namespace platform {

// The system's reason for a failed file operation as the end of a sentence shown to the player: "the disk
// is full", "permission denied".
std::string ErrorText(int code);
// The same for errno, right after the failure that set it.
std::string LastErrorText();

} // namespace platform
