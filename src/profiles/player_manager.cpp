/*
 * Runs a player list with buttons as a dialog driven tick by tick. Manage first offers the tick to
 * an open message, question or name prompt, and only when none is left do the list, buttons and
 * keys get it. A button that opens a sub-dialog just stores it; its answer is acted on in a later
 * tick, when the player is created or deleted and the list is read again from the profiles folder.
 * The owner must install EnterNamePromptFunc and CreateProfileFunc before players can be created,
 * or std::logic_error is thrown.
 */
#include "profiles/player_manager.hpp"

#include "common/drawing.hpp"
#include "common/host_player.hpp"
#include "common/input.hpp"
#include "gfx/box.hpp"
#include "platform/image.hpp"
#include "platform/key_table.hpp"
#include "profiles/player_files.hpp"
#include "profiles/players.hpp"
#include "resources/game_image.hpp"
#include "ui/button.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/error_box.hpp"
#include "ui/label.hpp"
#include "ui/list_box.hpp"
#include "ui/menu.hpp"
#include "ui/text_input.hpp"
#include "ui/text_input_dialog.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int kListTextBorder = 10;
constexpr int kListGap = 5;
constexpr int kDoubleClickMs = 500;
constexpr int kMessageBoxWidth = 400;
constexpr int kMessageBoxHeight = 100;
constexpr float kDim = 0.5f;

bool IsOpen(const TDialog* const dialog) {
    return dialog && dialog->Active != 0;
}

// The settings name the chosen player.
void NamePlayerInSettings(const std::string& name) {
    HostPlayer()->PlayerName() = name;
    HostPlayer()->SaveSettings(1);
}

void DrawFramePicture(const std::shared_ptr<TGameImage>& picture, const int px, const int py) {
    if (picture) {
        ccDrawImage(*picture->image, float(px), float(py));
    }
}

} // namespace

TPlayerManager::TPlayerManager() = default;

// Defined here, where the sub-dialog and list types are complete, because the unique_ptr members
// need that to destroy them.
TPlayerManager::~TPlayerManager() = default;

std::unique_ptr<TPlayerManager> TPlayerManager::Create(const std::string& caption,
                                                       std::shared_ptr<platform::Image> background,
                                                       const int width, const int left, const int top,
                                                       const int limit, const std::string& buttonImage) {
    auto dialog = std::make_unique<TPlayerManager>();
    dialog->Build(caption, std::move(background), width, left, top, limit, buttonImage);
    dialog->HighlightCurrentPlayer();
    return dialog;
}

// Called on a finished object, not from a constructor, so the virtual MenuCreate, MenuPosition and
// FillList reach a derived dialog's overrides.
void TPlayerManager::Build(const std::string& caption, std::shared_ptr<platform::Image> background,
                           const int width, const int left, const int top, const int limit,
                           const std::string& buttonImage) {
    Init(caption, std::move(background), width, 0, left, top);
    ListBox = TListBox::Create(kListTextBorder, kListGap, 0, 1, kDoubleClickMs);
    MenuCreate(ButtonGap, buttonImage);
    Limit = limit;
    ListBox->Limit = limit;
    FillList();
    x = left;
    y = top;
}

// The base opens the dialog first, then the list is laid out from the caption and menu; the value
// returned is that of BoxSize.
int TPlayerManager::Start() {
    TDialog::Start();
    return BoxSize();
}

int TPlayerManager::MenuPosition() {
    return vlPlaceDialogMenu(*this, 0.0f, 0.0f);
}

int TPlayerManager::Manage() {
    if (const std::optional<int> result = ManageSubDialogs()) {
        return *result;
    }
    return ManageIdle();
}

int TPlayerManager::Draw() {
    if (DrawDisabled == 0) {
        if (Active != 0 && DimWhenActive != 0) {
            ccDimScreen(kDim);
        }
        // Cleared before the base draws, as the menu is drawn further down, on top of the list,
        // the frame and the header.
        MenuShow = 0;
        if (TDialog::Draw() == 0) {
            return 0;
        }
        ListBox->Draw();
        DrawFramePicture(FrontFrame, FrontFrameX, FrontFrameY);
        DrawFramePicture(Header, HeaderX, HeaderY);
        Menu->Draw(0.0f, 0.0f);
        if (IsOpen(EnterName.get()) && (DimWhenShowingDialogs != 0 || DimWhenShowingEnterNamePrompt != 0)) {
            ccDimScreen(kDim);
        }
        if (DimWhenShowingDialogs != 0 && (IsOpen(DialogOK.get()) || IsOpen(DialogYesNo.get()))) {
            ccDimScreen(kDim);
        }
    }
    // Drawn last and outside the DrawDisabled test, so sub-dialogs lie above the dimmed screen and
    // still show when the player dialog itself is hidden.
    TDialog* const subDialogs[] = {EnterName.get(), DialogOK.get(), DialogYesNo.get()};
    for (TDialog* const open : subDialogs) {
        if (open) {
            open->Draw();
        }
    }
    return 1;
}

int TPlayerManager::Kill() {
    TDialog::Kill();
    ListBox->Kill();
    FrontFrame = nullptr;
    Header = nullptr;
    return 0;
}

int TPlayerManager::CreateProfile() {
    // A Limit of 0 or less skips the check; with 10, the tenth player can still be made and the
    // eleventh is refused.
    if (Limit > 0 && int(ListBox->Strings.size()) >= Limit) {
        ShowMessage(MessageCannotCreate);
        return 0;
    }
    if (!EnterNamePromptFunc) {
        throw std::logic_error("TPlayerManager: Create needs EnterNamePromptFunc");
    }
    EnterName = EnterNamePromptFunc(1);
    TTextInput& field = *EnterName->TextInput;
    // The field rules are set on whatever prompt the callback returned, before it starts, so they
    // hold for each prompt the owner supplies.
    field.UppercaseFirstCharAsTyped = UpperFirstChar;
    field.MakeCharsFileNameSafe();
    field.BannedChars += ExtraBannedChars;
    EnterName->Menu->ManageNoSound(0.0f, 0.0f);
    EnterName->Start();
    // The player dialog keeps the Escape key when the prompt closes.
    EnterName->ReenableEscapeKey = 0;
    return 1;
}

// Gives the list the room left between caption and buttons, less the borders: with w 400 and
// BoxBorderH 20 it is 360 wide. The box inside is then shifted by BoxXTweak and placed vertically,
// either at BoxY or centred.
int TPlayerManager::BoxSize() {
    const float captionHeight = Caption->H;
    const float menuHeight = float(Menu->CalcHeight());
    ListBox->SetCoords(float(x + BoxBorderH), float(y + Border) + captionHeight + float(BoxBorderV),
                       float(w - 2 * BoxBorderH),
                       float(h - 2 * Border) - captionHeight - menuHeight - float(2 * BoxBorderV));
    ListBox->CalcLineHeight();
    ListBox->LineHeight += LineHeightAddition;
    TBox& box = *ListBox->Box;
    box.X += float(BoxXTweak);
    if (BoxY != 0) {
        box.Y = float(BoxY);
        return 0;
    }
    const float captionBottom = Caption->Y + captionHeight;
    const int space = int(Menu->y - captionBottom);
    // Centres the box in the free space: with the caption ending at 100, the menu at 400 and a box
    // 200 high, the top is 100 + (300 - 200) / 2 = 150.
    box.Y = captionBottom + (float(space) - box.H) / 2.0f;
    return 0;
}

int TPlayerManager::MenuCreate(const int gap, const std::string& buttonImage) {
    Menu = vlNewDialogMenu();
    for (const char* name : {"OK", "Create", "Delete", "Cancel"}) {
        // Without a common picture each button's name also serves as its picture. The names are
        // the keys by which FindButton and Clicked find the buttons later, so both places must
        // change together.
        Menu->AddQuick(buttonImage.empty() ? name : buttonImage, name);
    }
    Menu->MakeRow(gap);
    Menu->FindButton("OK")->OKButton = 1;
    return MenuPosition();
}

int TPlayerManager::FillList() {
    // A folder that cannot be listed shows as an empty list.
    ListBox->Strings = vlListPlayerNames().value_or(std::vector<std::string>{});
    return 0;
}

int TPlayerManager::HighlightCurrentPlayer() {
    ListBox->ClearIndex();
    return 0;
}

int TPlayerManager::DeleteProfile() {
    // A copy, because the name is still needed while the list changes. The owner's function runs
    // before the profile file is deleted.
    const std::string name = ListBox->Value;
    if (DeleteProfileUserFunction) {
        DeleteProfileUserFunction(name);
    }
    vlDeleteProfileFile(name);
    const int row = ListBox->Index;
    ListBox->ClearIndex();
    FillList();
    // Selects the row that moved into the gap, or the new last one: deleting row 2 of 3 rows (0 to
    // 2) selects row 1, deleting row 0 selects row 0. An emptied list gives -1.
    ListBox->SetIndex(std::min(row, int(ListBox->Strings.size()) - 1));
    return 0;
}

int TPlayerManager::DeleteProfileCheck() {
    if (ListBox->Index == -1) {
        return 0;
    }
    if (ListBox->Strings.size() == 1) {
        ShowMessage(MessageCannotDelete);
        return 0;
    }
    // Without a question to ask, nothing is deleted.
    if (DialogYesNoFunc) {
        // Only opens the question; ManageSubDialogs calls DeleteProfile once the answer is 1.
        DialogYesNo = DialogYesNoFunc(MessageConfirmDelete);
        DialogYesNo->ReenableEscapeKey = 0;
    }
    return 0;
}

int TPlayerManager::OKClick() {
    if (ListBox->Index == -1) {
        return 0;
    }
    // The choice is written to the settings before the dialog closes; cancelling leaves them alone
    // here.
    NamePlayerInSettings(ListBox->Value);
    Close(1);
    return 1;
}

int TPlayerManager::CancelClick() {
    Close(1);
    return 0;
}

// Lends the OK button's sound to a double click and to Escape, which press no button.
int TPlayerManager::ClickSound() {
    Menu->FindButton("OK")->PlayClick();
    return 0;
}

// Handles at most one action a tick, in order of precedence: double click, OK, Escape, Cancel,
// Create, Delete. The list is managed first so that a double click is judged on its current state.
// CancelClick returns 0, so the -1 that reports a cancel is given here.
int TPlayerManager::ManageIdle() {
    if (TDialog::Manage() == 0) {
        return 0;
    }
    ListBox->Manage();
    if (ListBox->GetDoubleClicked() != -1) {
        ClickSound();
        return OKClick();
    }
    if (Menu->Clicked("OK") != 0) {
        return OKClick();
    }
    if (KeyHit(platform::key::Escape) != 0) {
        ClickSound();
        CancelClick();
        return -1;
    }
    if (Menu->Clicked("Cancel") != 0) {
        CancelClick();
        return -1;
    }
    if (Menu->Clicked("Create") != 0) {
        // One sub-dialog at a time: a Delete in the same tick waits.
        CreateProfile();
        return 0;
    }
    if (Menu->Clicked("Delete") != 0 || KeyHit(platform::key::Delete) != 0) {
        DeleteProfileCheck();
    }
    return 0;
}

void TPlayerManager::ShowMessage(const std::string& text) {
    if (ErrorDialogFunc) {
        DialogOK = ErrorDialogFunc(text);
        // The player dialog keeps the Escape key when its message closes.
        DialogOK->ReenableEscapeKey = 0;
        return;
    }
    // Polled input is switched on just for the blocking box and off again once it returns.
    ccEnablePolledInput();
    ccDialogOK(text, kMessageBoxWidth, kMessageBoxHeight);
    ccDisablePolledInput();
}

void TPlayerManager::CreateEnteredPlayer() {
    if (!CreateProfileFunc) {
        throw std::logic_error("TPlayerManager: a named player needs CreateProfileFunc");
    }
    std::string name = EnterName->TextInput->Text;
    // Raises only an ASCII first letter, so "anna" becomes "Anna" while a name starting with a
    // digit or an accented letter stays as typed.
    if (UpperFirstChar != 0 && !name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = char(name[0] - 'a' + 'A');
    }
    CreateProfileFunc(name);
    // Reading the folder again is what brings the new name into the list; the callback's result is
    // not used.
    FillList();
}

void TPlayerManager::AfterSubDialog() {
    Menu->ManageNoSound(0.0f, 0.0f);
}

bool TPlayerManager::Lists(const std::string& name) const {
    const std::vector<std::string>& names = ListBox->Strings;
    return std::find(names.begin(), names.end(), name) != names.end();
}

void TPlayerManager::SelectListed(const std::string& name) {
    const std::vector<std::string>& names = ListBox->Strings;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        ListBox->ClearIndex();
        return;
    }
    ListBox->SetIndex(int(found - names.begin()));
}

// Takes the sub-dialogs in turn. One still waiting ends the tick with 0; one that closes lets the
// code go on, so ManageIdle can run in the same tick.
std::optional<int> TPlayerManager::ManageSubDialogs() {
    const auto waiting = [this](TDialog& dialog) -> int {
        const int result = dialog.Manage();
        if (result == 0) {
            Menu->ManageFixedGlowOnly();
        }
        return result;
    };
    // Takes ownership, so the sub-dialog is destroyed when this returns. The callers empty the
    // member with std::exchange first, so it is already null while Kill and the menu update run.
    const auto closed = [this](const std::unique_ptr<TDialog> dialog) {
        dialog->Kill();
        AfterSubDialog();
        Menu->ClearMouseClick();
    };
    if (DialogOK) {
        if (waiting(*DialogOK) == 0) {
            return 0;
        }
        closed(std::exchange(DialogOK, nullptr));
    }
    if (DialogYesNo) {
        const int answer = waiting(*DialogYesNo);
        if (answer == 0) {
            return 0;
        }
        // The question is gone before the deletion starts; an answer other than 0 or 1 closes it
        // and deletes nothing.
        closed(std::exchange(DialogYesNo, nullptr));
        if (answer == 1) {
            DeleteProfile();
        }
    }
    if (EnterName) {
        const int result = waiting(*EnterName);
        if (result == 0) {
            return 0;
        }
        if (result == 1) {
            // Must come before the prompt is closed, since the name is read from its text field.
            CreateEnteredPlayer();
            HighlightCurrentPlayer();
        }
        closed(std::exchange(EnterName, nullptr));
        if (result == 1 && AutoAcceptAfterCreate != 0) {
            return OKClick();
        }
    }
    return std::nullopt;
}
