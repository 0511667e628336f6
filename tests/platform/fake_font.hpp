#pragma once

#include "platform/font.hpp"

#include <map>
#include <memory>
#include <string>

namespace platform::test {

// A face whose letters are solid blocks, for checking text placement without a TrueType file: every
// character from '!' to '~' is a white block of BlockWidth x BlockHeight whose top stands on the line's top,
// space only advances, anything else is missing.
class FakeFont : public Font {
public:
    static constexpr int kAscender = 12;
    static constexpr int kDescender = -4;
    static constexpr int kBlockWidth = 6;
    static constexpr int kBlockHeight = 10;
    static constexpr int kOffsetX = 1;
    static constexpr int kAdvance = 8;

    Glyph* GlyphFor(char32_t code) override {
        if (code != U' ' && (code < U'!' || code > U'~'))
            return nullptr;
        auto [it, added] = glyphs_.try_emplace(code);
        if (added && code != U' ') {
            it->second.pixmap = Pixmap(kBlockWidth, kBlockHeight, Argb(255, 255, 255, 255));
            it->second.offsetX = kOffsetX;
            it->second.offsetY = kAscender;
        }
        it->second.advance = kAdvance;
        return &it->second;
    }
    int Ascender() const override { return kAscender; }
    int Descender() const override { return kDescender; }
    int LineHeight() const override { return kAscender - kDescender + 2; }
    int Height() const override { return kAscender - kDescender; }
    int TextWidth(const std::string& utf8) const override { return int(utf8.size()) * kAdvance; }

private:
    std::map<char32_t, Glyph> glyphs_;
};

} // namespace platform::test
