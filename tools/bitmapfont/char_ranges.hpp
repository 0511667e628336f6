#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bitmapfont {

// Reads a list of character codes such as "32-126,160-255": single codes or inclusive ranges, separated
// by commas. Codes come back in the order given, each once; nothing for a malformed list, an empty one,
// a reversed range or a code above 99999 (the largest a font description can hold).
std::optional<std::vector<char32_t>> ParseCharRanges(std::string_view text);

} // namespace bitmapfont
