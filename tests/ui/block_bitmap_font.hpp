#pragma once

#include "platform/image.hpp"
#include "platform/memory_stream.hpp"
#include "ui/bitmap_font.hpp"

#include <memory>
#include <string>

namespace ui::test {

// A bitmap font read from a description held in memory, on a blank 256 x 256 page.
inline std::shared_ptr<TBitmapFont> ReadBitmapFont(const std::string& description, const int yAdjust = 0) {
    auto font = std::make_shared<TBitmapFont>();
    platform::MemoryStream stream(std::vector<std::uint8_t>(description.begin(), description.end()));
    font->ReadDescription(stream, yAdjust);
    font->Image = platform::Image::CreateBlank(256, 256);
    return font;
}

// Every character from '!' to '~' a block 8 wide and 10 high, drawn 1 right of and 2 below the pen, which
// moves on by 10; the space only moves the pen. So "ABCXYZ" measures a line height of 60 / 5 = 12.
inline std::string BlockFontDescription() {
    std::string text =
        "info face=\"Block\"\ncommon lineHeight=12 scaleW=256 scaleH=256\npage id=0 file=\"b\"\n"
        "chars count=95\n";
    text += "char id=32   x=0    y=0    width=0   height=0   xoffset=0   yoffset=0   xadvance=10\n";
    for (int code = '!'; code <= '~'; ++code) {
        const std::string x = std::to_string(code % 16 * 16);
        const std::string y = std::to_string(code / 16 * 16);
        text += "char id=" + std::to_string(code) + " x=" + x + std::string(5 - x.size(), ' ') + "y=" + y +
                std::string(5 - y.size(), ' ') + "width=8   height=10  xoffset=1   yoffset=2   xadvance=10\n";
    }
    return text;
}

inline std::shared_ptr<TBitmapFont> MakeBlockFont() {
    return ReadBitmapFont(BlockFontDescription());
}

} // namespace ui::test
