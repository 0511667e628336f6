#include "platform/error_text.hpp"

#include <cerrno>
#include <cstring>

namespace platform {

std::string ErrorText(const int code) {
    // The player can act on these; the system's own words name a device.
    if (code == ENOSPC || code == EDQUOT) {
        return "the disk is full";
    }
    std::string text = std::strerror(code);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && (text.size() < 2 || text[1] >= 'a')) {
        text[0] = char(text[0] - 'A' + 'a');
    }
    return text;
}

std::string LastErrorText() {
    return ErrorText(errno);
}

} // namespace platform
