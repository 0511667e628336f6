/*
 * Resets a counter and formats its latest and largest values as text of steady width. Nothing here
 * updates the values.
 */
#include "shell/tracking_var.hpp"

#include "common/strings.hpp"
#include "common/text_drawing.hpp"

int TTrackingVar::Init() {
    Current = 0;
    maximum = 0;
    displayLimit = 999;
    // 999 has three digits, so 7 and 42 come out as 007/042 behind the label.
    displayLimitChars = static_cast<int>(std::to_string(displayLimit).size());
    return 0;
}

int TTrackingVar::Display(const int x, const int y) const {
    return ccDrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y), 0, 0);
}

std::string TTrackingVar::GetDisplay() const {
    return Label + ccPadWithZeros(std::to_string(Current), displayLimitChars) + "/" +
           ccPadWithZeros(std::to_string(maximum), displayLimitChars);
}
