#pragma once

#include "ui/key_repeat.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Font;
} // namespace platform
class TBitmapFont;
class TColor;
class TGameSound;
class TShadow;

// Whether TEXT holds only blanks, the codes up to the space.
bool IsBlank(const std::string& text);

// The one-line text entry of the name prompts: it takes one typed character per logic tick, appends it or
// deletes the last one, keeps to a length in characters (code points) and optionally in pixels, refuses
// banned characters, and ends on Return (accept) or Escape (abort). Editing happens only at the end of the
// text. While it is active the shell's global keys are off, so that letters such as the pause key can be
// typed. Text is UTF-8.
class TTextInput {
public:
    // Delays of a held Backspace's repeats, in milliseconds: the pace of the list box's arrow keys.
    static constexpr int kBackspaceFirstRepeat = 400;
    static constexpr int kBackspaceRepeat = 100;

    TTextInput();
    virtual ~TTextInput() = default;

    // Activates the field with the text; the cursor blinks every 250 ms.
    virtual int Init(std::shared_ptr<platform::Font> font, const std::string& text, int x, int y,
                     std::shared_ptr<TBitmapFont> bitmapFont);
    // Activates the field again with its text; blocks the global keys and drops everything typed so far.
    virtual int Reset();
    virtual int SetCursorFlashSpeed(int ms);
    // One logic tick of typing: 1 when Return accepted the text, -1 when Escape aborted, else 0.
    virtual int Manage();
    virtual int PlayTypingSound();
    // Bans the characters that cannot stand in a file name.
    virtual int MakeCharsFileNameSafe();
    // Ends the field: inactive, done, the global keys back on and all pending input dropped.
    virtual int Finish();
    // Ends a field that is still active without finishing it, so that the global keys do not stay off
    // when its owner goes away in the middle of typing.
    virtual int Kill();
    // Pixels of Text followed by `extra`, in the bitmap font or else the image font Font.
    virtual int GetWidth(const std::string& extra) const;
    virtual int Draw();

    // The characters MakeCharsFileNameSafe bans.
    inline static const std::string FileNameUnsafeChars = "\"|*\\/:;~?<>,+=%";

    std::string Text;
    int MaxLength = 10;    // characters
    int MaxPixelWidth = 0; // 0: no pixel limit
    int CurrentChar = 0;   // 1-based place of the next character once Init has run
    int Active = 0;
    int Done = 0;
    int ForceDraw = 0; // drawn while inactive too
    int X = 0;
    int Y = 0;
    std::shared_ptr<TColor> TextCol;
    std::shared_ptr<TShadow> TextShadow; // of text, cursor and dots; none: no shadow
    std::shared_ptr<TColor> DotCol;
    std::shared_ptr<TColor> CursorCol;
    int CursorYOffset = 0;
    std::shared_ptr<platform::Font> Font;
    std::shared_ptr<TBitmapFont> BitmapFont; // used instead of Font when set
    int DrawDots = 0;                        // dots up to MaxLength
    int DrawUnderscore = 1;
    float CursorFlashCounter = 0.0f; // ticks since the cursor last changed
    int CursorFlashSpeed = 0;        // ticks between cursor changes
    int CursorOn = 1;
    int AllowEscToAbort = 1;
    int AllowNull = 1; // Return may accept an empty or blank text
    std::string BannedChars;
    int AllowExtendedChars = 0; // exactly 1: characters above 126 are accepted too
    int NumbersOnly = 0;
    // Set: a character it refuses is dropped as typed, as a control code is (one the fonts cannot draw).
    std::function<bool(char32_t)> Drawable;
    std::shared_ptr<TGameSound> TypingSound;
    int PlayTypingSoundOnEnter = 1;
    float OffsetX = 0.0f; // the owning dialog's slide offset
    float OffsetY = 0.0f;
    int ClearTextOnEscape = 0;
    int UppercaseFirstCharAsTyped = 0;
    // Repeats a held Backspace; the key's own press arrives as a typed character.
    TKeyRepeat BackspaceRepeat{kBackspaceFirstRepeat, kBackspaceRepeat};

private:
    int TypedCharacter();
    bool Banned(int character) const;
    bool Appendable(int character) const;
    void DeleteLast();
    void Append(int character);
    void DrawString(const std::string& text, float x, float y, const TColor& color) const;
    float StringWidth(const std::string& text) const;
    int Length() const;
};
