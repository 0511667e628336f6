#include "platform/draw_text.hpp"

#include "platform/font.hpp"
#include "platform/image.hpp"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of a well-formed sequence of `length` bytes at `at`, or the replacement character.
char32_t DecodeSequence(const std::string& utf8, std::size_t at, int length) {
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t code = char32_t(static_cast<unsigned char>(utf8[at]) & kLeadMask[length]);
    for (int i = 1; i < length; ++i)
        code = (code << 6) | char32_t(static_cast<unsigned char>(utf8[at + std::size_t(i)]) & 0x3F);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

Image& GlyphImage(Glyph& glyph) {
    if (!glyph.image) {
        glyph.image = Image::Create(glyph.pixmap, 1, kImageFiltered);
        glyph.image->SetHandle(0.0f, 0.0f);
    }
    return *glyph.image;
}

} // namespace

std::u32string DecodeUtf8(const std::string& utf8) {
    std::u32string codes;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const int length = SequenceLength(static_cast<unsigned char>(utf8[at]));
        bool whole = length > 0 && at + std::size_t(length) <= utf8.size();
        for (int i = 1; whole && i < length; ++i)
            whole = Continuation(static_cast<unsigned char>(utf8[at + std::size_t(i)]));
        if (!whole) {
            codes.push_back(kReplacement);
            ++at;
            continue;
        }
        codes.push_back(DecodeSequence(utf8, at, length));
        at += std::size_t(length);
    }
    return codes;
}

std::vector<PlacedGlyph> LayoutText(Font& font, const std::string& utf8, float x, float y,
                                    const DrawState& state) {
    std::vector<PlacedGlyph> placed;
    const Placement placement(x, y, state);
    const float baseline = float(font.Ascender());
    float pen = 0.0f;
    for (const char32_t code : DecodeUtf8(utf8)) {
        Glyph* glyph = font.GlyphFor(code);
        if (!glyph)
            continue;
        if (!glyph->pixmap.Empty()) {
            const Image& image = GlyphImage(*glyph);
            const float left = pen + float(glyph->offsetX);
            const float top = baseline - float(glyph->offsetY);
            placed.push_back({glyph, PlaceRect(placement, left, top, left + float(image.Width()),
                                               top + float(image.Height()))});
        }
        pen += float(glyph->advance);
    }
    return placed;
}

} // namespace platform
