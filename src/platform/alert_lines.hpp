#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The width of a piece of one line of text, in the units the limit is given in.
using TextMeasure = std::function<int(std::string_view)>;

// The alert's text broken into lines that each measure at most `width`: a line breaks at its last space
// that fits, and a word too wide for a line of its own (a long path) breaks between any two characters.
// Breaks the text already has stay; a space where a line breaks is dropped. A line keeps at least one
// character, however narrow the limit.
std::string WrapAlertText(std::string_view text, int width, const TextMeasure& measure);

// The text wrapped as above into at most `lines` lines (one at least): where it would take more, its words
// too wide for a line (long paths), longest first, lose characters from their middle, where "..." stands for
// them, no more than it takes; a text that still needs more lines keeps its first ones.
std::string FitAlertText(std::string_view text, int width, int lines, const TextMeasure& measure);

} // namespace platform
