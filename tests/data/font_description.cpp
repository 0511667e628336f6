/*
 * Reads a bitmap font description by fixed line order and fixed field widths instead of parsing it
 * freely. The bytes are split into lines, lines that would be misread are noted as problems, and
 * then one index moves forward through the header lines to the character lines. Problems do not
 * stop the reading, except that without a common line the glyphs stay empty.
 */
#include "data/font_description.hpp"

#include <cctype>
#include <cstdlib>

namespace data_test {

namespace {

constexpr std::size_t kLongestLine = 255;

std::vector<std::string> SplitLines(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> lines(1);
    for (const std::uint8_t byte : bytes) {
        if (byte == '\n' || byte == 0)
            lines.emplace_back();
        else if (byte != '\r')
            lines.back() += char(byte);
    }
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

bool StartsWith(const std::string& line, std::string_view prefix) {
    // A line shorter than the prefix compares unequal, so no length test is needed.
    return line.compare(0, prefix.size(), prefix) == 0;
}

// The reader takes a first line that begins with these letters, in any case, for a scale line.
bool LooksLikeScaleLine(const std::string& line) {
    constexpr std::string_view kScale = "SCALEF";
    if (line.size() < kScale.size())
        return false;
    for (std::size_t i = 0; i < kScale.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) != kScale[i])
            return false;
    }
    return true;
}

// The text of `width` characters after the key's first occurrence; "" when the key is absent.
std::string FieldText(const std::string& line, const std::string& key, std::size_t width) {
    const std::size_t at = line.find(key);
    // The cut may run into the next field: for "x=12 y=7" and width 4 it gives "12 y", from which
    // the number readers take 12. A value longer than the width loses its last digits, so
    // "width=1024" with width 3 reads as 102.
    return at == std::string::npos ? "" : line.substr(at + key.size(), width);
}

double RealField(const std::string& line, const std::string& key, std::size_t width) {
    // Conversion stops at the first character that does not fit a number, and an absent key gives
    // 0.
    return std::strtod(FieldText(line, key, width).c_str(), nullptr);
}

int IntField(const std::string& line, const std::string& key, std::size_t width) {
    return int(std::strtol(FieldText(line, key, width).c_str(), nullptr, 10));
}

FontGlyph ReadGlyph(const std::string& line) {
    // The order must match the fields of FontGlyph, which are filled by position.
    return {RealField(line, "x=", 4),       RealField(line, "y=", 4),       RealField(line, "width=", 3),
            RealField(line, "height=", 3),  RealField(line, "xoffset=", 3), RealField(line, "yoffset=", 3),
            RealField(line, "xadvance=", 3)};
}

} // namespace

FontDescription ReadFontDescription(std::span<const std::uint8_t> bytes) {
    FontDescription font;
    const std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > kLongestLine)
            font.problems.push_back("line " + std::to_string(i + 1) + " is longer than 255 characters");
    }
    if (!lines.empty() && LooksLikeScaleLine(lines[0]))
        font.problems.push_back("line 1 would be taken for a scale line");
    std::size_t next = 1;
    if (next < lines.size() && StartsWith(lines[next], "info"))
        ++next;
    if (next >= lines.size()) {
        font.problems.push_back("no common line");
        return font;
    }
    font.pageWidth = RealField(lines[next], "scaleW=", 4);
    font.pageHeight = RealField(lines[next], "scaleH=", 4);
    ++next;
    if (next < lines.size() && StartsWith(lines[next], "page"))
        ++next;
    if (next < lines.size() && StartsWith(lines[next], "chars"))
        ++next;
    for (; next < lines.size() && !StartsWith(lines[next], "kerning"); ++next) {
        // A line without "id=" reads as code 0 and is left out by the test below, as is a
        // character whose code really is 0.
        const int code = IntField(lines[next], "id=", 5);
        if (code > 0)
            font.glyphs[code] = ReadGlyph(lines[next]);
    }
    return font;
}

} // namespace data_test
