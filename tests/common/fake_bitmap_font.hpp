#pragma once

#include "common/bitmap_font_face.hpp"
#include "platform/text.hpp"

#include <string>
#include <vector>

namespace ui::test {

// A bitmap font that draws nothing: every character is kAdvance wide, and each Draw is kept with its
// arguments.
class FakeBitmapFont : public TBitmapFontFace {
public:
    static constexpr double kAdvance = 10.0;

    struct Call {
        std::string text;
        double x = 0.0;
        double y = 0.0;
        bool centreX = false;
        bool right = false;
        int roundX = 0;
        int roundY = 0;
        int shadow = 0;
        int centreY = 0;
    };

    double StringWidth(const std::string& text) const override {
        return double(platform::CodePointCount(text)) * kAdvance;
    }
    int Draw(const std::string& text, const double x, const double y, const bool centreX, const bool right,
             const int roundX, const int roundY, const int shadow, const int centreY) override {
        calls.push_back({text, x, y, centreX, right, roundX, roundY, shadow, centreY});
        return 0;
    }

    std::vector<Call> calls;
};

} // namespace ui::test
