/*
 * Cuts the text at its commas and each item at its first dash, and checks both ends as numbers
 * before adding codes. One bad item discards the whole result.
 */
#include "char_ranges.hpp"

#include <algorithm>
#include <charconv>

namespace bitmapfont {

namespace {

constexpr char32_t kLargestCode = 99999;

std::optional<char32_t> ParseCode(std::string_view text) {
    unsigned value = 0;
    // Text left over after the digits fails the end test, so "32x" is refused, as are signs and
    // blanks.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > kLargestCode)
        return std::nullopt;
    return char32_t(value);
}

// One "first-last" or "code" item, appended to codes.
bool AppendItem(std::string_view item, std::vector<char32_t>& codes) {
    const std::size_t dash = item.find('-');
    const auto first = ParseCode(item.substr(0, dash));
    // A lone code is a range of one. In "1-2-3" the second part is "2-3", which ParseCode refuses.
    const auto last = dash == std::string_view::npos ? first : ParseCode(item.substr(dash + 1));
    if (!first || !last || *last < *first)
        return false;
    for (char32_t code = *first; code <= *last; ++code) {
        // Keeps the first place of a repeated code: "65-67,66" gives 65, 66, 67.
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return true;
}

} // namespace

std::optional<std::vector<char32_t>> ParseCharRanges(std::string_view text) {
    std::vector<char32_t> codes;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        if (!AppendItem(text.substr(0, comma), codes))
            return std::nullopt;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // A trailing comma would otherwise end the loop as if the list were complete.
        if (comma != std::string_view::npos && text.empty())
            return std::nullopt;
    }
    if (codes.empty())
        return std::nullopt;
    return codes;
}

} // namespace bitmapfont
