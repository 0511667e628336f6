/*
 * Cuts, splits, pads and formats text, keeping nothing between calls. The public functions are
 * mostly thin covers over a few shared helpers: FindSeparator for cutting, Split for fields, Pad
 * for filling and GroupDigits for thousands. Searching and splitting work on bytes, while ccMid
 * and the padding count code points. Numbers are first written out as digits and then cut or
 * rounded as text.
 */
#include "common/strings.hpp"

#include "platform/text.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

namespace {

std::size_t FindSeparator(const std::string& text, const std::string& separator) {
    // A plain find would report an empty separator at position 0; here it counts as not found.
    return separator.empty() ? std::string::npos : text.find(separator);
}

// Fields between separators; with `dropCr` a CR just before a separator stays out of the field.
std::vector<std::string> Split(const std::string& text, const char separator, const bool dropCr) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty text gives no fields, and a separator at the very end adds no empty one: "a,,b," gives
    // "a", "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        // The last field has no separator after it and so keeps a trailing CR. The test end >
        // start keeps an empty field from looking back past its own start.
        if (end == std::string::npos) {
            end = text.size();
        } else if (dropCr && end > start && text[end - 1] == '\r') {
            --end;
        }
        fields.push_back(text.substr(start, end - start));
        start = next;
    }
    return fields;
}

std::string Pad(const std::string& text, const int length, const std::string& pad, const bool inFront) {
    // An empty pad would never bring the count nearer to the length, and the loop would not end.
    if (pad.empty()) {
        return text;
    }
    const std::size_t padLength = platform::CodePointCount(pad);
    std::string padding;
    // The pad is added whole, so a longer one can overshoot: "abc" padded to 6 with "xy" takes two
    // pads and ends at 7. The signed count lets a negative length add nothing.
    for (std::int64_t count = std::int64_t(platform::CodePointCount(text)); count < length;
         count += padLength) {
        padding += pad;
    }
    return inFront ? padding + text : text + padding;
}

// "1234567" as "1,234,567" when `group` is 3.
std::string GroupDigits(std::string digits, const int group) {
    if (group <= 0) {
        return digits;
    }
    // Works from the right and stops while a full group is still in front, so "123456" becomes
    // "123,456" without a leading comma. The digits must come without a sign.
    for (std::size_t p = digits.size(); p > std::size_t(group);) {
        p -= std::size_t(group);
        digits.insert(p, ",");
    }
    return digits;
}

std::string MagnitudeText(const std::int64_t value) {
    // Negating as unsigned also holds for the lowest int64, whose magnitude does not fit the
    // signed type.
    return std::to_string(value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value));
}

// Full digits of the double as the platform writes it, falling back to plain fixed notation where that
// would switch to an exponent, so that cutting at the point still cuts the right digits.
std::string DoubleText(const double value) {
    // Room for the largest double in fixed notation: a sign, 309 digits, the point and 17 places.
    char buffer[400];
    // The # keeps the point and the trailing zeros, so that even a whole number has places to cut.
    std::snprintf(buffer, sizeof buffer, "%#.17g", value);
    const std::string text = buffer;
    if (text.find_first_of("eE") == std::string::npos) {
        return text;
    }
    std::snprintf(buffer, sizeof buffer, "%.17f", value);
    return buffer;
}

std::string FitToWidth(const std::string& text, const int width) {
    if (width <= 0) {
        return {};
    }
    const std::string fitted = text.size() > std::size_t(width) ? std::string("Error") : text;
    // Keeps the right end when the width is too small even for the word: width 3 gives "ror".
    if (fitted.size() >= std::size_t(width)) {
        return fitted.substr(fitted.size() - std::size_t(width));
    }
    return std::string(std::size_t(width) - fitted.size(), ' ') + fitted;
}

// Every decimal digit of the float's magnitude: a float is a binary fraction whose digits end at most 149
// places after the point, and glibc prints them exactly. A NaN reads as 0, an infinity as the largest float.
std::string ExactDigits(const float value) {
    const double magnitude = std::isnan(value) ? 0.0 : std::min(std::fabs(double(value)), double(FLT_MAX));
    // The largest float has 39 digits before the point; with the point and 149 places that makes
    // 189 characters.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.149f", magnitude);
    return buffer;
}

// Adds 1 to a text of decimal digits.
void IncrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // All digits were 9, so the text grows by one: "999" becomes "1000".
    digits.insert(0, "1");
}

} // namespace

std::string ccFirstStringToSub(const std::string& text, const std::string& separator) {
    // Without the separator the whole text comes back, whereas ccLastStringToSub then gives an
    // empty one.
    return text.substr(0, FindSeparator(text, separator));
}

std::string ccLastStringToSub(const std::string& text, const std::string& separator) {
    const std::size_t found = FindSeparator(text, separator);
    return found == std::string::npos ? std::string() : text.substr(found + separator.size());
}

std::string ccFirstString(const std::string& text) {
    return ccFirstStringToSub(text, ",");
}

std::string ccFirstStringToSubChop(std::string& text, const std::string& separator) {
    const std::size_t found = FindSeparator(text, separator);
    if (found == std::string::npos) {
        // Hands over the last piece and empties the text, so a caller can chop until nothing is
        // left.
        return std::exchange(text, std::string());
    }
    const std::string first = text.substr(0, found);
    text = text.substr(found + platform::CodePointLength(text, found));
    return first;
}

std::string ccMid(const std::string& text, const int start, const int length) {
    std::int64_t from = start;
    std::int64_t count = length;
    if (from < 1) {
        // Positions count from 1, and those before the text use up length: start -1 with length 5
        // gives the first 3 code points.
        count -= 1 - from;
        from = 1;
    }
    if (count <= 0) {
        return {};
    }
    return platform::CodePointSlice(text, std::size_t(from - 1), std::size_t(count));
}

std::string ccAddQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

std::vector<std::string> ccSplitStringIntoLines(const std::string& text) {
    return Split(text, '\n', true);
}

std::vector<std::string> vlSplitCommaSeperatedStringIntoLines(const std::string& text) {
    return Split(text, ',', false);
}

std::vector<std::string> vlSplitEqualSeperatedStringIntoLines(const std::string& text) {
    return Split(text, '=', false);
}

std::vector<std::string> vlSplitMinusSeperatedStringIntoLines(const std::string& text) {
    return Split(text, '-', false);
}

std::string ccPadWithChar(const std::string& text, const int length, const std::string& pad) {
    return Pad(text, length, pad, false);
}

std::string ccPadRightWithChar(const std::string& text, const int length, const std::string& pad) {
    return Pad(text, length, pad, true);
}

std::string ccPadWithZeros(const std::string& text, const int length) {
    return Pad(text, length, "0", true);
}

std::string vlTrimLeadingZeros(const std::string& text) {
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string vlTrimNewline(const std::string& text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != '\n' && c != '\r'; });
    // Without the cast, bytes of UTF-8 characters could be negative where char is signed and would
    // be trimmed as blanks.
    const auto isBlank = [](const char c) { return static_cast<unsigned char>(c) <= 32; };
    const auto first = std::find_if_not(kept.begin(), kept.end(), isBlank);
    const auto last = std::find_if_not(kept.rbegin(), kept.rend(), isBlank).base();
    // In a text of blanks only, the two searches pass each other, and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

int vlIsAlphaNum(const int code) {
    const bool alphaNum =
        (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
    return alphaNum ? 1 : 0;
}

std::string ccIntToStringWithSign(const int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string ccFormatNumber(const double value, const int decimals, const int group, const int width) {
    // The digits are cut, not rounded: 1.999 to 2 decimals gives "1.99". For 0 decimals, -1 makes
    // the cut fall before the point instead of after it.
    const std::int64_t places = decimals == 0 ? -1 : decimals;
    std::string text = DoubleText(value);
    // A text without a point, such as that of an infinity, counts as ending where the point would
    // be.
    const std::size_t point = std::min(text.find('.'), text.size());
    text = text.substr(0, std::size_t(std::max<std::int64_t>(0, std::int64_t(point) + places + 1)));
    if (group > 0) {
        // The sign stays out of the grouping, or "-123" would become "-,123".
        const std::size_t signs = text.starts_with('-') ? 1 : 0;
        const std::size_t integerEnd = std::min(point, text.size());
        text = text.substr(0, signs) + GroupDigits(text.substr(signs, integerEnd - signs), group) +
               text.substr(integerEnd);
    }
    if (width == 0) {
        return text;
    }
    // The width covers the part before the point, commas and sign included; the point and decimals
    // come on top. Width 4 with 2 decimals makes 7 characters: 3.14 gets three spaces in front.
    return FitToWidth(text, int(std::clamp<std::int64_t>(width + places + 1, 0, 1000)));
}

// The value times 10 to the places, plus 0.5 and rounded down, is worked out on the exact decimal digits of
// the float rather than in floating point, so that it holds for any number of places: an int64 would
// overflow from about 19 places on, and a double loses digits well before.
std::string ccRoundFloatToString(const float value, const int places) {
    const std::size_t kept = std::size_t(std::max(places, 0));
    const std::string exact = ExactDigits(value);
    const std::size_t point = exact.find('.');
    std::string fraction = exact.substr(point + 1);
    // Beyond 149 places the float has no more digits, so zeros fill up and nothing is left to
    // round.
    fraction.resize(std::max(fraction.size(), kept), '0');
    const std::string rest = fraction.substr(kept);
    std::string digits = exact.substr(0, point) + fraction.substr(0, kept);
    // Half goes up: away from zero for a positive value, toward it for a negative one.
    const bool negative = value < 0.0f;
    const bool overHalf =
        !rest.empty() &&
        (rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos));
    const bool half = !rest.empty() && rest[0] == '5' && !overHalf;
    // 2.5 to 0 places has the digits "2" and exactly half left over, so it goes to "3", while -2.5
    // keeps "2" and gives "-2".
    if (overHalf || (half && !negative)) {
        IncrementDigits(digits);
    }
    // Drops leading zeros but leaves at least one digit, so that zero remains "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Noted before zeros are put back: -0.04 to 1 place is then "0.0", without a minus.
    const bool zero = digits == "0";
    // Restores the zeros needed for one digit before the point: "1" at 2 places becomes "001" and
    // then "0.01".
    if (digits.size() <= kept) {
        digits.insert(0, kept + 1 - digits.size(), '0');
    }
    if (kept > 0) {
        digits.insert(digits.size() - kept, ".");
    }
    return negative && !zero ? "-" + digits : digits;
}

std::string vlGetMoneyString(const int amount) {
    const std::string money = "$" + GroupDigits(MagnitudeText(amount), 3);
    return amount < 0 ? "-" + money : money;
}

int ccCopyStringArray(const std::vector<std::string>& source, std::vector<std::string>& destination,
                      const int first, int last) {
    if (last == -1) {
        last = int(source.size()) - 1;
    }
    // Clearing comes before reading, so source and destination must be different vectors.
    destination.clear();
    if (first > last || last < 0) {
        return 0;
    }
    // Entries keep their index: copying 2 to 5 from a source of 4 makes 6 slots, of which only 2
    // and 3 are filled.
    destination.resize(std::size_t(last) + 1);
    for (std::size_t i = std::size_t(std::max(first, 0)); i <= std::size_t(last) && i < source.size(); ++i) {
        destination[i] = source[i];
    }
    return 0;
}

std::vector<std::string> ccRemoveStringArraySlots(const std::vector<std::string>& array, const int first,
                                                  const int last) {
    const std::int64_t size = std::int64_t(array.size());
    const std::int64_t from = std::clamp<std::int64_t>(first, 0, size);
    // A last below first removes nothing, so -1 does not mean the end here as it does in
    // ccCopyStringArray. Of 5 entries, 1 to 3 leaves the first and the fifth.
    const std::int64_t to = std::clamp<std::int64_t>(last, from - 1, size - 1);
    std::vector<std::string> kept(array.begin(), array.begin() + from);
    kept.insert(kept.end(), array.begin() + (to + 1), array.end());
    return kept;
}

int ccListStringIndex(const platform::List<std::string>& list, const std::string& text) {
    int index = 0;
    for (const std::shared_ptr<std::string>& entry : list.Elements()) {
        // Null entries are not counted, so the index is the place among the entries that hold a
        // string.
        if (!entry) {
            continue;
        }
        if (*entry == text) {
            return index;
        }
        ++index;
    }
    return -1;
}
