#pragma once

#include "platform/still_run.hpp"

#include <string>

class TBitmapFontFace;

// A text that a screen draws every frame at the same place, drawn as vlDrawBitmapText draws it: repeated as a
// still run while the text, its place, its font and the shadow's settings stay the same.
class TStillText {
public:
    // The text is taken over: screens build their texts anew each frame.
    void Draw(std::string text, float x, float y, TBitmapFontFace& font, int centreX, int right, int shadow,
              int halfWidth);

private:
    struct TLook {
        std::string text;
        float x = 0.0f;
        float y = 0.0f;
        const TBitmapFontFace* font = nullptr;
        int centreX = 0;
        int right = 0;
        int shadow = 0;
        int halfWidth = 0;
        float shadowX = 0.0f;
        float shadowY = 0.0f;
        float shadowAlpha = 0.0f;
        float textAlpha = 0.0f;
        friend bool operator==(const TLook&, const TLook&) = default;
    };

    platform::StillRun<TLook> run_;
};
