// The ".fnt" description of a bitmap font: an optional scale line, an info line, the common line with the
// page size, optional "page" and "chars" lines, then one line per character up to the end or a "kerning"
// line. Each value is read from a fixed number of characters after its key, so the descriptions keep codes
// to five digits, page positions to four characters and sizes, offsets and advances to three.

#include "ui/bitmap_font.hpp"

#include "platform/stream.hpp"
#include "platform/text.hpp"

#include <cctype>
#include <charconv>
#include <string_view>

namespace {

constexpr std::size_t kScaleWidth = 4;
constexpr std::size_t kCodeWidth = 5;
constexpr std::size_t kPageWidth = 4;
constexpr std::size_t kMetricWidth = 3;

bool StartsWith(const std::string& line, const std::string_view prefix) {
    return line.starts_with(prefix);
}

// The characters that hold the key's value; "" when the line lacks the key. Only ASCII is read from them,
// so counting bytes or characters gives the same number.
std::string_view ValueText(const std::string& line, const std::string_view key, const std::size_t width) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) {
        return {};
    }
    return std::string_view(line).substr(at + key.size(), width);
}

// Leading blanks, then an optional sign and digits (for a real also a fraction and an exponent) up to the
// first other character.
std::string_view NumberPart(std::string_view text, const bool real) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
        ++i;
    }
    text.remove_prefix(i);
    const auto digitsFrom = [&text](std::size_t at) {
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
        }
        return at;
    };
    std::size_t end = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    end = digitsFrom(end);
    if (real) {
        if (end < text.size() && text[end] == '.') {
            end = digitsFrom(end + 1);
        }
        if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
                ++exponent;
            }
            const std::size_t digitsEnd = digitsFrom(exponent);
            if (digitsEnd > exponent) {
                end = digitsEnd;
            }
        }
    }
    return text.substr(0, end);
}

template <typename Number> Number ParseNumber(const std::string_view text, const bool real) {
    std::string_view number = NumberPart(text, real);
    if (number.starts_with('+')) {
        number.remove_prefix(1);
    }
    Number value{};
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) {
        return Number{};
    }
    return value;
}

double RealValue(const std::string& line, const std::string_view key, const std::size_t width) {
    return ParseNumber<double>(ValueText(line, key, width), true);
}

int IntValue(const std::string& line, const std::string_view key, const std::size_t width) {
    return ParseNumber<int>(ValueText(line, key, width), false);
}

bool IsScaleLine(const std::string& line) {
    return platform::AsciiUpper(line.substr(0, 6)) == "SCALEF";
}

double ScaleValue(const std::string& line) {
    const std::string_view key = line.find("scaleF=") != std::string::npos ? "scaleF=" : "ScaleF=";
    return RealValue(line, key, kScaleWidth);
}

} // namespace

int TBitmapFont::ReadDescription(platform::Stream& stream, const int yAdjust) {
    NumChars = 0;
    NumExtraChars = 0;
    const std::string first = stream.ReadLine();
    ScaleFactor = IsScaleLine(first) ? ScaleValue(first) : 1.0;
    std::string line = stream.ReadLine();
    if (StartsWith(line, "info")) {
        line = stream.ReadLine();
    }
    TextureW = RealValue(line, "scaleW=", kPageWidth);
    TextureH = RealValue(line, "scaleH=", kPageWidth);
    line = stream.ReadLine();
    if (StartsWith(line, "page")) {
        line = stream.ReadLine();
    }
    if (StartsWith(line, "chars")) {
        line = stream.ReadLine();
    }
    while (true) {
        StoreGlyph(line, yAdjust);
        if (stream.Eof()) {
            break;
        }
        line = stream.ReadLine();
        if (StartsWith(line, "kerning")) {
            break;
        }
    }
    return 0;
}

void TBitmapFont::StoreGlyph(const std::string& line, const int yAdjust) {
    const int code = IntValue(line, "id=", kCodeWidth);
    if (code <= 0) {
        return;
    }
    int slot = code;
    if (code >= kFirstExtraSlot) {
        slot = kFirstExtraSlot + int(NumExtraChars);
        ++NumExtraChars;
        if (slot >= ArraySize) {
            ExpandArrays();
        }
    }
    TBitmapGlyph& glyph = Glyphs[std::size_t(slot)];
    glyph.ID = code;
    glyph.xPos = RealValue(line, "x=", kPageWidth);
    glyph.yPos = RealValue(line, "y=", kPageWidth);
    glyph.width = RealValue(line, "width=", kMetricWidth);
    glyph.height = RealValue(line, "height=", kMetricWidth);
    glyph.xOffset = RealValue(line, "xoffset=", kMetricWidth);
    glyph.yOffset = RealValue(line, "yoffset=", kMetricWidth) + double(yAdjust);
    glyph.xAdvance = RealValue(line, "xadvance=", kMetricWidth);
    ++NumChars;
}
