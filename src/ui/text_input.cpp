/*
 * Edits one line of UTF-8 text at its end and draws it with a cursor and placeholder dots. Each
 * tick Manage takes one character from the queue or the Backspace repeat, filters it, then lets it
 * delete, append, accept or abort. CurrentChar has to stay one above the number of code points in
 * Text, because both the length limit and the deletion work from it. Reset blocks the shell's
 * global keys, and Finish or Kill gives them back.
 */
#include "ui/text_input.hpp"

#include "common/drawing.hpp"
#include "common/host_input.hpp"
#include "common/host_sound.hpp"
#include "common/host_timing.hpp"
#include "common/input.hpp"
#include "common/numbers.hpp"
#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "common/tick_delta.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/color.hpp"
#include "gfx/game_sound.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/key_table.hpp"
#include "platform/text.hpp"
#include "ui/bitmap_font.hpp"

#include <algorithm>

namespace {

constexpr int kFirstPrintable = 32;
constexpr int kLastPlain = 126;
// The delete character and the C1 control codes: never letters on this platform.
constexpr int kLastControl = 159;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Surrogate values are halves of UTF-16 pairs, not characters, and have no valid UTF-8 form.
bool IsSurrogate(const int character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

// A character beyond plain ASCII that may stand in a text: a printable Unicode scalar value.
bool IsExtendedLetter(const int character) {
    return character > kLastControl && char32_t(character) <= kLastCodePoint && !IsSurrogate(character);
}

std::string Utf8Of(const int character) {
    return platform::EncodeUtf8(std::u32string(1, char32_t(character)));
}

} // namespace

bool IsBlank(const std::string& text) {
    // An empty text counts as blank. The cast matters where char is signed: the bytes of non-ASCII
    // letters would be negative there and pass as blanks.
    return std::all_of(text.begin(), text.end(),
                       [](const char c) { return static_cast<unsigned char>(c) <= ' '; });
}

TTextInput::TTextInput()
    : TextCol(TColor::Create(0, 0, 0, 1.0f)), TextShadow(TShadow::Create(1.0f, 1.0f, 0.5f)),
      DotCol(TColor::Create(0, 0, 0, 1.0f)), CursorCol(TColor::Create(0, 0, 0, 1.0f)) {}

int TTextInput::Init(std::shared_ptr<platform::Font> font, const std::string& text, const int x, const int y,
                     std::shared_ptr<TBitmapFont> bitmapFont) {
    Font = std::move(font);
    BitmapFont = std::move(bitmapFont);
    Text = text;
    // The text must be in place first: "abc" gives 4, the place after its last character.
    CurrentChar = Length() + 1;
    X = x;
    Y = y;
    // These replace the colour objects, so colours set before Init are lost.
    TextCol = TColor::Create(255, 255, 255, 1.0f);
    DotCol = TColor::Create(150, 150, 150, 1.0f);
    CursorCol = TColor::Create(0, 255, 255, 1.0f);
    SetCursorFlashSpeed(250);
    Reset();
    return 0;
}

int TTextInput::Reset() {
    Active = 1;
    Done = 0;
    HostInput()->GlobalKeysBlocked() = 1;
    FlushKeys();
    return 0;
}

int TTextInput::SetCursorFlashSpeed(const int ms) {
    CursorFlashSpeed = ccTrunc(HostTiming()->CalcAnimLength(ms));
    CursorFlashCounter = 0.0f;
    CursorOn = 1;
    return 0;
}

int TTextInput::Manage() {
    if (Active == 0) {
        return 0;
    }
    int c = TypedCharacter();
    if (Banned(c)) {
        c = 0;
    }
    // Deletion comes before the NumbersOnly filter, which would turn Backspace into 0.
    if (c == platform::key::Backspace && CurrentChar > 1) {
        DeleteLast();
        PlayTypingSound();
    }
    if (NumbersOnly != 0 && c != platform::key::Return && (c < '0' || c > '9')) {
        c = 0;
    }
    if (Appendable(c)) {
        Append(c);
        PlayTypingSound();
    }
    if (c == platform::key::Return) {
        if (PlayTypingSoundOnEnter != 0) {
            PlayTypingSound();
        }
        if (AllowNull != 0 || !IsBlank(Text)) {
            Finish();
            return 1;
        }
        // A refused Return must not reach the OK button behind the field either.
        ccFlushAll();
    }
    if (AllowEscToAbort != 0 && c == platform::key::Escape) {
        if (ClearTextOnEscape != 0) {
            Text.clear();
            CurrentChar = 1;
        }
        Finish();
        return -1;
    }
    CursorFlashCounter += Delta();
    if (CursorFlashCounter >= float(CursorFlashSpeed)) {
        CursorOn = 1 - CursorOn;
        CursorFlashCounter = 0.0f;
    }
    return 0;
}

int TTextInput::PlayTypingSound() {
    if (!TypingSound) {
        return 0;
    }
    if (TChannelArray* const pool = HostSound()->EffectChannels()) {
        pool->PlayGameSound(*TypingSound, nullptr, 1.0f, 0.0f);
    }
    return 0;
}

int TTextInput::MakeCharsFileNameSafe() {
    BannedChars = FileNameUnsafeChars;
    return 0;
}

int TTextInput::Finish() {
    Active = 0;
    Done = 1;
    HostInput()->GlobalKeysBlocked() = 0;
    ccFlushAll();
    return 0;
}

int TTextInput::Kill() {
    // A field already finished is left alone, so a block that someone else has set since then
    // stays.
    if (Active != 0) {
        Active = 0;
        HostInput()->GlobalKeysBlocked() = 0;
    }
    return 0;
}

int TTextInput::GetWidth(const std::string& extra) const {
    return ccTrunc(StringWidth(Text + extra));
}

int TTextInput::Draw() {
    if (Active == 0 && ForceDraw == 0) {
        return 0;
    }
    if (!BitmapFont) {
        platform::SetImageFont(Font);
    }
    const float x = float(X) + OffsetX;
    const float y = float(Y) + OffsetY;
    TextCol->Apply();
    DrawString(Text, x, y, *TextCol);
    float cursorX = x + StringWidth(Text);
    // With MaxLength 10 and 3 characters there are 7 free places; the underscore takes one,
    // leaving 6 dots.
    int dots = MaxLength - Length();
    if (DrawUnderscore != 0 && Length() < MaxLength) {
        if (CursorOn != 0) {
            CursorCol->Apply();
            DrawString("_", cursorX, y + float(CursorYOffset), *CursorCol);
        }
        // The underscore keeps its place while it blinks, so the dots never move.
        cursorX += StringWidth("_");
        --dots;
    }
    if (DrawDots != 0 && dots > 0) {
        DotCol->Apply();
        DrawString(std::string(std::size_t(dots), '.'), cursorX, y, *DotCol);
    }
    TextCol->Restore();
    return 0;
}

int TTextInput::TypedCharacter() {
    // The press itself comes through the queue in typing order; only the repeats of a held key come
    // from here, since the system's own auto-repeat types nothing.
    const bool held = BackspaceRepeat.LastState != 0;
    // held is read before GetKey, which moves LastState on: the first report of a press must not
    // count as a repeat, since the queue delivers that press itself.
    const bool repeat = BackspaceRepeat.GetKey(platform::key::Backspace) != 0 && held;
    const int c = GetChar();
    // A queued character goes first; a repeat due in the same tick is dropped.
    return c == 0 && repeat ? platform::key::Backspace : c;
}

bool TTextInput::Banned(const int character) const {
    if (character <= 0) {
        return false;
    }
    // Comparing code points lets a ban cover non-ASCII characters, which take several bytes in
    // BannedChars.
    const std::u32string banned = platform::DecodeUtf8(BannedChars);
    return banned.find(char32_t(character)) != std::u32string::npos;
}

bool TTextInput::Appendable(const int character) const {
    if (character < kFirstPrintable) {
        return false;
    }
    if (character > kLastPlain && (AllowExtendedChars != 1 || !IsExtendedLetter(character))) {
        return false;
    }
    if (Drawable && !Drawable(char32_t(character))) {
        return false;
    }
    // With MaxLength 10, the tenth character is appended at CurrentChar 10; at 11 the text is
    // full.
    if (CurrentChar > MaxLength) {
        return false;
    }
    // The text is measured together with the new character, and a width equal to the limit still
    // fits.
    return MaxPixelWidth == 0 || GetWidth(Utf8Of(character)) <= MaxPixelWidth;
}

void TTextInput::DeleteLast() {
    // Needs CurrentChar above 1, or the slice length would wrap round below zero. "abcd" goes from
    // 5 to 4 and keeps 3 code points, so a multi-byte letter is removed whole.
    --CurrentChar;
    Text = platform::CodePointSlice(Text, 0, std::size_t(CurrentChar - 1));
}

void TTextInput::Append(const int character) {
    // The capital applies to a to z; other first characters go in unchanged.
    const bool first = CurrentChar == 1 && UppercaseFirstCharAsTyped != 0;
    Text += first && character >= 'a' && character <= 'z' ? Utf8Of(character - 'a' + 'A') : Utf8Of(character);
    ++CurrentChar;
}

void TTextInput::DrawString(const std::string& text, const float x, const float y,
                            const TColor& color) const {
    if (TextShadow) {
        TextShadow->ApplyToText();
        // Set for each string, so that text, cursor and dots each carry their own colour's alpha.
        textDrawingState().ccTextAlpha = color.Alpha;
    }
    const int shadow = TextShadow ? 1 : 0;
    if (BitmapFont) {
        if (shadow != 0) {
            BitmapFont->DrawAlignedWithShadow(text, x, y, 0, 0, 0);
        } else {
            BitmapFont->DrawAligned(text, x, y, 0, 0, 0, 0);
        }
    } else {
        ccDrawText(text, x, y, shadow, 0);
    }
}

float TTextInput::StringWidth(const std::string& text) const {
    if (BitmapFont) {
        return float(BitmapFont->StringWidth(text));
    }
    // TextWidth measures in the current image font, so Font is selected first; it stays selected
    // after the call.
    platform::SetImageFont(Font);
    return float(platform::TextWidth(text));
}

int TTextInput::Length() const {
    return int(platform::CodePointCount(Text));
}
