#pragma once

#include "ui/dialog.hpp"

#include <functional>
#include <memory>
#include <string>

class TColor;
class TDialogOK;
class TLabel;
class TTextInput;

// A screen that runs inside a text input dialog after OK, seen through the three calls the dialog makes.
struct TOKClickedScreen {
    std::function<int()> Logic; // 1 when the screen is done
    std::function<int()> Draw;
    std::function<int()> Kill;
};

// The modal dialog that asks for one line of text: a caption, a black box holding a text field, an OK
// button and optionally a Cancel button. OK checks the text first (a blank text is refused unless allowed;
// a check function may refuse it with a message shown in an error dialog). Manage gives 1 after OK and -1
// after Cancel; the owner then reads TextInput->Text. While it is open the shell's global keys are off and
// Escape belongs to the dialog.
class TDialogTextInput : public TDialog {
public:
    using ErrorCheckFunction = std::function<int(const std::string& text, std::string& message)>;
    using ErrorDialogFunction = std::function<std::unique_ptr<TDialogOK>(const std::string& message)>;
    using OKClickedFunction = std::function<int(TDialogTextInput& dialog)>;

    TDialogTextInput();
    ~TDialogTextInput() override;

    // A dialog of that width (0: free, or the background's) at (left, top) with a field of at most
    // maxLength characters (and maxPixelWidth pixels, 0: no limit) holding `text`; not started. Next come
    // MenuCreate, SetupCaption and SetupText.
    static std::unique_ptr<TDialogTextInput> Create(const std::string& caption, const std::string& text,
                                                    int maxLength,
                                                    std::shared_ptr<platform::Image> background, int width,
                                                    int left, int top, int maxPixelWidth);

    // Opens the dialog and blocks the shell's global keys.
    int Start() override;
    // Without a background picture the height follows the caption, the text line, Gap and the menu.
    int CalcSize() override;
    // The caption, then the text line Gap below it (or at TextOX, TextOY) and the field on it.
    int SetLabelsXY() override;
    // Lays the dialog out again and puts the menu at its bottom edge.
    int MenuPosition() override;
    // 0 while open; 1 after OK, -1 after Cancel.
    int Manage() override;
    int Draw() override;
    // Also ends the field and, when the dialog is still open, gives the shell its global keys back.
    int Kill() override;

    // The text's font style; starts the field with the text at the text line. After MenuCreate: Space
    // becomes a character to type instead of a click on OK, and Escape in the field cancels only when
    // there is a Cancel button.
    virtual int SetupText(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                          std::shared_ptr<TShadow> shadow, int fixedWidth,
                          std::shared_ptr<TBitmapFont> bitmapFont);
    // "OK" alone, or "OK" and "Cancel" `gap` pixels apart; Enter clicks OK.
    virtual int MenuCreate(int withCancel, int gap);
    // The follow-up function's word on OK: above 0 closes, else the dialog stays open. 1 without one.
    virtual int ProcessOKClickedFunc();
    // 1 when the text may be accepted, 0 when it is refused.
    virtual int OKClickTest();
    // Flushes keys and mouse and closes with 1; returns what Close returns.
    virtual int OKClick();
    // Flushes keys and mouse and closes with -1, the text still drawn while a closing slide runs.
    virtual int CancelClick();
    virtual int ClickSound();

    std::unique_ptr<TLabel> Text; // the initial text and its style; where the field stands (not drawn)
    int CharWidth = 0;            // read by nothing
    int Gap = 30;                 // between the caption and the text line
    std::shared_ptr<TColor> BoxColor;
    int DrawBox = 1;
    int BoxBorderH = 10; // the box's inset from the dialog's left and right edges
    int BoxBorderV = 5;  // the box's margin above and below the text line
    int TextBorder = 10; // the text's inset from the box's left edge
    std::unique_ptr<TTextInput> TextInput;
    int TextYOffset = 0;
    int AllowNull = 0;                   // an empty or blank text may be accepted
    ErrorCheckFunction ErrorCheckFunc;   // -1 refuses the text and fills the message
    ErrorDialogFunction ErrorDialogFunc; // builds and starts the error dialog; needed with ErrorCheckFunc
    std::unique_ptr<TDialogOK> DialogOK; // the error dialog while it is open
    int TextOX = 0;                      // an explicit text position, used when either is not 0
    int TextOY = 0;
    OKClickedFunction OKClickedFunc;
    std::unique_ptr<TOKClickedScreen> OKClickedScreen;
    std::unique_ptr<TDialog> OKClickedDialog;
    int DrawDisabled = 0; // only the follow-up screen or dialog is drawn
    int UppercaseFirstChar = 1;
    int TrimSpaceAtEnds = 0; // OK first drops spaces before and after the text, so the check sees it bare
    int DimWhenShowingDialogs = 0; // a half-dark veil under the error dialog

private:
    int CloseErrorDialog();
    int ManageTyping();
    int CancelFromMenu();
    bool HasCancel() const;
};
