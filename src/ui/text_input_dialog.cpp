/*
 * Runs a prompt that wraps a TTextInput in a dialog with an OK button and an optional Cancel.
 * Create builds it; the menu has to exist before SetupText, which looks for the buttons; Start
 * then blocks the global keys. Each tick Manage serves whatever lies on top first, such as an
 * error message, and otherwise the transitions and the typing. An accepted text passes
 * OKClickTest, then ProcessOKClickedFunc, then OKClick, which closes with 1; cancelling closes
 * with -1.
 */
#include "ui/text_input_dialog.hpp"

#include "common/drawing.hpp"
#include "common/host_input.hpp"
#include "common/input.hpp"
#include "common/numbers.hpp"
#include "common/shadow.hpp"
#include "gfx/color.hpp"
#include "platform/key_table.hpp"
#include "platform/text.hpp"
#include "ui/button.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/label.hpp"
#include "ui/menu.hpp"
#include "ui/text_input.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr float kErrorDialogDim = 0.5f;

void TrimSpaces(TTextInput& field) {
    const std::size_t first = field.Text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return; // a blank text is refused as it is
    }
    // "  Bob " has its first letter at 2 and its last at 4, so 3 characters remain and CurrentChar
    // becomes 4. CurrentChar must follow Text, or later typing and deleting would miscount.
    field.Text = field.Text.substr(first, field.Text.find_last_not_of(' ') - first + 1);
    field.CurrentChar = int(platform::CodePointCount(field.Text)) + 1;
}

void UppercaseFirst(std::string& text) {
    // The lead byte of a multi-byte UTF-8 letter lies outside a to z, so such a letter stays
    // whole.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = char(text[0] - 'a' + 'A');
    }
}

} // namespace

TDialogTextInput::TDialogTextInput() = default;

TDialogTextInput::~TDialogTextInput() = default;

std::unique_ptr<TDialogTextInput> TDialogTextInput::Create(const std::string& caption,
                                                           const std::string& text, const int maxLength,
                                                           std::shared_ptr<platform::Image> background,
                                                           const int width, const int left, const int top,
                                                           const int maxPixelWidth) {
    auto dialog = std::make_unique<TDialogTextInput>();
    dialog->Init(caption, std::move(background), width, 0, left, top);
    dialog->Text = TLabel::CreateSpecial(text, 0.0f, 0.0f, 0, 0, 0);
    dialog->BoxColor = TColor::Create(0, 0, 0, 1.0f);
    dialog->TextInput = std::make_unique<TTextInput>();
    dialog->TextInput->MaxLength = maxLength;
    dialog->TextInput->MaxPixelWidth = maxPixelWidth;
    return dialog;
}

int TDialogTextInput::Start() {
    TDialog::Start();
    HostInput()->GlobalKeysBlocked() = 1;
    return 0;
}

int TDialogTextInput::CalcSize() {
    TDialog::CalcSize();
    if (!Background) {
        const float menuHeight = Menu ? float(Menu->CalcHeight()) : 0.0f;
        h = ccTrunc(Caption->CalcHeight() + Text->CalcHeight() + float(2 * Gap + 2 * Border) + menuHeight);
    }
    return 0;
}

int TDialogTextInput::SetLabelsXY() {
    TDialog::SetLabelsXY();
    // Both at 0 means automatic placement under the caption; if either is set, both are taken as
    // absolute coordinates.
    if (TextOX == 0 && TextOY == 0) {
        Text->X = float(x + BoxBorderH + TextBorder);
        Text->Y = Caption->Y + Caption->H + float(Gap);
    } else {
        Text->X = float(TextOX);
        Text->Y = float(TextOY);
    }
    TextInput->X = ccTrunc(Text->X);
    TextInput->Y = ccTrunc(Text->Y + float(TextYOffset));
    return 0;
}

int TDialogTextInput::MenuPosition() {
    return vlPlaceDialogMenu(*this, OffsetX, OffsetY);
}

int TDialogTextInput::Manage() {
    if (Active == 0) {
        return 0;
    }
    if (OKClickedScreen) {
        // The follow-up screen has the tick to itself until its Logic returns 1; the prompt then
        // reports 1 directly, without going through Close.
        if (OKClickedScreen->Logic() != 1) {
            return 0;
        }
        OKClickedScreen->Kill();
        Menu->ClearStates();
        return 1;
    }
    if (OKClickedDialog) {
        if (OKClickedDialog->Manage() == 0) {
            return 0;
        }
        OKClickedDialog->Kill();
        OKClickedDialog = nullptr;
        Menu->ClearStates();
        return OKClick();
    }
    if (DialogOK) {
        if (DialogOK->Manage() == 0) {
            return 0;
        }
        // Unlike the two cases above, this one goes on: the same tick continues with transitions
        // and typing.
        CloseErrorDialog();
    }
    ManageTransitions();
    if (CloseResult != 0) {
        return CloseResult;
    }
    if (Disabled != 0 || Transitioning == 2) {
        Menu->ManageFixedGlowOnly();
    }
    if (Transitioning > 0) {
        return 0;
    }
    return ManageTyping();
}

int TDialogTextInput::Draw() {
    // DrawDisabled hides the prompt itself; the follow-up screen or dialog below is still drawn.
    if (DrawDisabled == 0) {
        if (TDialog::Draw() == 0) {
            return 0;
        }
        if (DrawBox != 0) {
            BoxColor->Apply();
            // With x 100, BoxBorderH 10 and w 300 the box runs from 110 and is 280 wide.
            ccDrawRect(float(x + BoxBorderH) + OffsetX, Text->Y - float(BoxBorderV) + OffsetY,
                       float(w - 2 * BoxBorderH), Text->H + float(2 * BoxBorderV));
            BoxColor->Restore();
        }
        TextInput->OffsetX = OffsetX;
        TextInput->OffsetY = OffsetY;
        TextInput->Draw();
        if (DialogOK) {
            if (DimWhenShowingDialogs != 0) {
                ccDimScreen(kErrorDialogDim);
            }
            DialogOK->Draw();
        }
    }
    if (OKClickedScreen) {
        OKClickedScreen->Draw();
    }
    if (OKClickedDialog) {
        OKClickedDialog->Draw();
    }
    return 1;
}

int TDialogTextInput::Kill() {
    // Read before TDialog::Kill, which may change Active: a dialog that is not open must leave the
    // global keys as they are.
    const bool open = Active != 0;
    TDialog::Kill();
    Text->Kill();
    BoxColor = nullptr;
    TextInput->Kill();
    if (open) {
        HostInput()->GlobalKeysBlocked() = 0;
    }
    return 0;
}

int TDialogTextInput::SetupText(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                                std::shared_ptr<TShadow> shadow, const int fixedWidth,
                                std::shared_ptr<TBitmapFont> bitmapFont) {
    Text->Init(std::move(imageFont), std::move(color), std::move(shadow), fixedWidth, std::move(bitmapFont),
               nullptr, "");
    Text->CalcSize();
    TTextInput& field = *TextInput;
    // Init activates the field, which blocks the global keys, and gives it new colours; the lines
    // below change both again, so they have to follow it.
    field.Init(Text->ImageFont, Text->Text, ccTrunc(Text->X), ccTrunc(Text->Y), Text->BitmapFont);
    // The keys are blocked from Start on; until then the game behind runs as before.
    HostInput()->GlobalKeysBlocked() = 0;
    if (Text->Color) {
        field.TextCol->Copy(*Text->Color);
    }
    // A copy, so that changes to the field's shadow do not reach the label's.
    field.TextShadow = Text->Shadow ? std::make_shared<TShadow>(*Text->Shadow) : nullptr;
    field.DrawDots = fixedWidth;
    // Copied once: a later change to the dialog's AllowNull reaches OKClickTest but not the field.
    field.AllowNull = AllowNull;
    if (!HasCancel()) {
        field.AllowEscToAbort = 0;
    }
    if (Menu) {
        if (const auto ok = Menu->FindButton("OK")) {
            ok->OKButtonUseSpace = 0;
        }
    }
    MenuPosition();
    return 0;
}

int TDialogTextInput::MenuCreate(const int withCancel, const int gap) {
    Menu = vlNewDialogMenu();
    if (withCancel != 0) {
        Menu->AddPair("OK", "Cancel", gap, "");
    } else {
        Menu->AddQuick("OK", "");
    }
    Menu->FindButton("OK")->OKButton = 1;
    MenuPosition();
    return 0;
}

int TDialogTextInput::ProcessOKClickedFunc() {
    if (!OKClickedFunc) {
        return 1;
    }
    const int result = OKClickedFunc(*this);
    if (result > 0) {
        return result;
    }
    // A result of 0 or below keeps the prompt open, and Active is set again in case the callback
    // cleared it.
    Active = 1;
    return 0;
}

int TDialogTextInput::OKClickTest() {
    TTextInput& field = *TextInput;
    field.ForceDraw = 1;
    // Trimming comes before the capital, so " bob" becomes "Bob", and both come before the check,
    // which thus sees the final text.
    if (TrimSpaceAtEnds != 0) {
        TrimSpaces(field);
    }
    if (UppercaseFirstChar != 0) {
        UppercaseFirst(field.Text);
    }
    if (ErrorCheckFunc) {
        std::string message;
        if (ErrorCheckFunc(field.Text, message) == -1) {
            if (!ErrorDialogFunc) {
                throw std::logic_error(
                    "TDialogTextInput: a text refused by ErrorCheckFunc needs ErrorDialogFunc");
            }
            DialogOK = ErrorDialogFunc(message);
            // The prompt keeps the Escape key when its error message closes.
            DialogOK->ReenableEscapeKey = 0;
            // After Return the field has finished and released the keys; they are blocked again
            // for as long as the message shows.
            HostInput()->GlobalKeysBlocked() = 1;
            return 0;
        }
    }
    // Clicking OK bypasses the field's own blank test, so it is repeated here.
    if (AllowNull == 0 && IsBlank(field.Text)) {
        HostInput()->GlobalKeysBlocked() = 1;
        return 0;
    }
    return 1;
}

int TDialogTextInput::OKClick() {
    ccFlushAll();
    return Close(1);
}

int TDialogTextInput::CancelClick() {
    TextInput->ForceDraw = 1;
    ccFlushAll();
    return Close(-1);
}

int TDialogTextInput::ClickSound() {
    if (Menu) {
        if (const auto ok = Menu->FindButton("OK")) {
            ok->PlayClick();
        }
    }
    return 0;
}

int TDialogTextInput::CloseErrorDialog() {
    DialogOK->Kill();
    DialogOK = nullptr;
    Menu->ClearStates();
    Menu->ManageNoSound(0.0f, 0.0f);
    // Makes the field active again with its text kept and drops keys typed while the message was
    // up.
    TextInput->Reset();
    return 0;
}

int TDialogTextInput::ManageTyping() {
    const int typed = TextInput->Manage();
    if (typed == 1) {
        Menu->FindButton("OK")->SimulateClick();
        if (OKClickTest() == 0 || ProcessOKClickedFunc() == 0) {
            return 0;
        }
        return OKClick();
    }
    if (typed == -1) {
        if (const auto cancel = Menu->FindButton("Cancel")) {
            cancel->SimulateClick();
        }
        return CancelClick();
    }
    Menu->Manage(0.0f, 0.0f);
    if (Menu->Clicked("OK") != 0 && OKClickTest() == 1) {
        // A click, unlike Return, leaves the field active, so it is finished here, and after the
        // test so that a refused text can still be edited.
        TextInput->Finish();
        return ProcessOKClickedFunc() != 0 ? OKClick() : 0;
    }
    return CancelFromMenu();
}

int TDialogTextInput::CancelFromMenu() {
    const auto cancel = Menu->FindButton("Cancel");
    if (!cancel) {
        return 0;
    }
    const bool clicked = Menu->Clicked("Cancel") != 0;
    const bool escape = !clicked && cancel->Active != 0 && KeyHit(platform::key::Escape) != 0;
    if (!clicked && !escape) {
        return 0;
    }
    TextInput->Finish();
    if (escape) {
        // No button was clicked, so the sound is asked for here; it is the OK button's.
        ClickSound();
    }
    return CancelClick();
}

bool TDialogTextInput::HasCancel() const {
    return Menu && Menu->FindButton("Cancel");
}
