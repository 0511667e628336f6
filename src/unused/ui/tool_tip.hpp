#pragma once

#include <memory>
#include <string>
#include <vector>

class TBitmapFont;
class TFont;
class TGameImage;
class TGameSound;

// A hover tip: a picture with a few word-wrapped lines that comes up beside the pointer once it has rested
// on the owner's target for a while, fades in, and fades out when the pointer leaves. The owner tells it
// every logic tick whether the pointer is on the target; the tip counts, places, fades and draws itself.
class TToolTip {
public:
    virtual ~TToolTip() = default;

    // One logic tick; `hovering` is 1 while the pointer is on the owner's target.
    virtual int Collide(int hovering);
    virtual int Kill();
    // 1 when drawn, 0 while hidden.
    virtual int Draw();
    // The rest before the tip comes up, in milliseconds.
    virtual int SetCollideCounterMax(int ms);
    // Wraps the text to TextDrawWidth in the font's bitmap font. Ignored (0) while a fading tip is showing,
    // so its text never changes under the player's eyes; else 1.
    virtual int SetText(const std::string& text);

    int Visible = 0; // from the moment the tip comes up until its fade-out has ended
    float x = 0.0f;  // the picture's top-left corner
    float y = 0.0f;
    std::shared_ptr<TGameImage> image; // drawn by its own handle, which belongs at its top-left corner
    std::shared_ptr<TFont> Font;       // must hold a bitmap font
    float FontScale = 1.0f;
    int RoundedCoords = 1; // kept for the owner; nothing reads it
    int TextYOffset = 0;   // added to the text's vertical centre
    std::string Text;
    std::vector<std::string> TextWrapped;
    int TextDrawWidth = 200;
    int DrawUnderMouseCursor = 1; // 1: the tip is placed beside the pointer
    int GapFromMouse = 5;
    int XOffset = 0;           // added to the pointer's x when the tip fits on the right
    int SetCoordsOnceOnly = 1; // 1: the tip stays where it came up; 0: it follows the pointer
    float CollideCounter = 0.0f;
    int CollideCounterMax = 50; // logic ticks of rest; the tip comes up once the counter exceeds it
    int Fade = 1;               // 0: the tip comes and goes at once
    float FadeInSpeed = 0.02f;  // per logic tick
    float FadeOutSpeed = 0.04f;
    float FadeLevel = 0.0f;
    int AlwaysShowAboveMouse = 0;
    std::shared_ptr<TGameSound> ToolTipSound; // played each time the tip comes up

private:
    // Beside the pointer: below it unless it would reach the bottom edge, and pulled left off the right edge.
    void PlaceAtPointer();
    void FadeStep(bool shown);
    // The parts the owner must have set; a missing one is a fault of the owner's code.
    const TGameImage& Picture() const;
    TBitmapFont& TextFont() const;
};
