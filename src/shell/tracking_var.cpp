#include "shell/tracking_var.hpp"

namespace {

// Zeros go in front up to the width; a longer number is never shortened.
std::string PaddedNumber(const int value, const int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

} // namespace

int TTrackingVar::Init() {
    Current = 0;
    maximum = 0;
    displayLimit = 999;
    displayLimitChars = static_cast<int>(std::to_string(displayLimit).size());
    return 0;
}

std::string TTrackingVar::GetDisplay() const {
    return Label + PaddedNumber(Current, displayLimitChars) + "/" + PaddedNumber(maximum, displayLimitChars);
}
