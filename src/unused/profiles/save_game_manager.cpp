/*
 * Lets the player pick, delete or cancel among the save files of a folder. Create fills the list
 * and makes the buttons; Start then sizes the list and places the arrows around it. In each tick
 * Manage serves an open sub-dialog first, and while that stays open nothing beneath it reacts;
 * Draw paints the sub-dialogs last for the same layering. The list box holds the shared state:
 * Index and Value give the selection, StartList and EndList the window of shown lines.
 */
#include "unused/profiles/save_game_manager.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/numbers.hpp"
#include "gfx/box.hpp"
#include "platform/files.hpp"
#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/label.hpp"
#include "ui/menu.hpp"
#include "unused/ui/vl_list_box.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kListTextBorder = 10;
constexpr int kListGap = 5;
constexpr int kDoubleClickMs = 500;
constexpr float kDim = 0.5f;

bool IsOpen(const std::shared_ptr<TDialog>& dialog) {
    return dialog && dialog->Active != 0;
}

// A menu of its own for one arrow button, so the arrows can stand apart from the row of buttons.
std::shared_ptr<TMenu> ArrowMenu(const std::string& name, const float top) {
    auto menu = vlNewDialogMenu();
    menu->AddQuick(name, "");
    menu->SetY(top);
    return menu;
}

} // namespace

std::shared_ptr<TSaveGameManager>
TSaveGameManager::Create(const std::string& caption, std::shared_ptr<platform::Image> background,
                         const int width, const int left, const int top, const std::string& extension,
                         const std::string& directory, const std::string& deleteMessage) {
    auto dialog = std::make_shared<TSaveGameManager>();
    dialog->Directory = directory;
    dialog->Init(caption, std::move(background), width, 0, left, top);
    dialog->ListBox = VLListBox::Create(kListTextBorder, kListGap, 0, 1, kDoubleClickMs);
    dialog->MenuCreate();
    dialog->Extension = extension;
    // Reads Directory, Extension and ListBox, so all three must be set by now.
    dialog->FillList();
    dialog->DeleteMessage = deleteMessage;
    dialog->x = left;
    dialog->y = top;
    return dialog;
}

int TSaveGameManager::Start() {
    TDialog::Start();
    // The arrows take their places from the list's box, so the box is laid out first.
    BoxSize();
    MenuArrowCreate();
    VLListBox& list = *ListBox;
    // Pulls the window's end back to the last file: with three files an end of 9 becomes 2, and
    // with none it becomes -1.
    list.EndList = std::min(list.EndList, int(list.Strings.size()) - 1);
    return 0;
}

int TSaveGameManager::MenuPosition() {
    return vlPlaceDialogMenu(*this, 0.0f, 0.0f);
}

int TSaveGameManager::Manage() {
    if (DialogOK) {
        if (DialogOK->Manage() == 0) {
            return 0;
        }
        // The member is cleared as the dialog is killed, so neither the next tick nor Draw meets a
        // closed dialog.
        std::exchange(DialogOK, nullptr)->Kill();
        Menu->ManageNoSound(0.0f, 0.0f);
    }
    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer == 0) {
            return 0;
        }
        std::exchange(DialogYesNo, nullptr)->Kill();
        Menu->ManageNoSound(0.0f, 0.0f);
        // Only 1 deletes; any other answer but 0 just closes the question. The tick then goes on
        // with the chooser itself.
        if (answer == 1) {
            DeleteSelectedFile();
        }
    }
    if (TDialog::Manage() == 0) {
        return 0;
    }
    MenuArrowUp->Manage(0.0f, 0.0f);
    MenuArrowDown->Manage(0.0f, 0.0f);
    ListBox->Manage();
    // Reading the double click also resets it to -1, so one double click is acted on once.
    if (std::exchange(ListBox->DoubleClicked, -1) != -1) {
        ClickSound();
        return OKClick();
    }
    if (Menu->Clicked("Load") != 0) {
        return OKClick();
    }
    if (KeyHit(platform::key::Escape) != 0) {
        ClickSound();
        CancelClick();
        // CancelClick returns 0, which the owner would take as still open, so -1 is returned here.
        return -1;
    }
    if (Menu->Clicked("Cancel") != 0) {
        CancelClick();
        return -1;
    }
    if (Menu->Clicked("Delete") != 0) {
        // The question opened here is first managed in the next tick, since its block above has
        // already been passed.
        DeleteSaveGameCheck();
    }
    if (MenuArrowUp->Clicked("Up") != 0) {
        ScrollUp();
    }
    if (MenuArrowDown->Clicked("Down") != 0) {
        ScrollDown();
    }
    return 0;
}

int TSaveGameManager::Draw() {
    if (Active != 0 && DimWhenActive != 0) {
        ccDimScreen(kDim);
    }
    if (TDialog::Draw() == 0) {
        return 0;
    }
    ListBox->Draw();
    MenuArrowUp->Draw(0.0f, 0.0f);
    MenuArrowDown->Draw(0.0f, 0.0f);
    // Darkens the chooser once, after it is drawn and before the sub-dialog, which therefore stays
    // bright.
    if (IsOpen(DialogOK) || IsOpen(DialogYesNo)) {
        ccDimScreen(kDim);
    }
    if (DialogOK) {
        DialogOK->Draw();
    }
    if (DialogYesNo) {
        DialogYesNo->Draw();
    }
    return 1;
}

int TSaveGameManager::Kill() {
    TDialog::Kill();
    ListBox->Kill();
    for (const std::shared_ptr<TMenu>& arrows : {MenuArrowUp, MenuArrowDown}) {
        // The arrows exist only after Start, so a dialog killed before that has none.
        if (arrows) {
            arrows->Kill();
        }
    }
    return 0;
}

int TSaveGameManager::MenuArrowCreate() {
    const TBox& box = *ListBox->Box;
    MenuArrowUp = ArrowMenu("Up", 0.0f);
    const TButton& up = *MenuArrowUp->FindButton("Up");
    // The button's height is known only once the menu exists, so the arrow is made at 0 and then
    // moved to end at the list's top: 200 - 32 = 168.
    MenuArrowUp->SetY(box.Y - float(up.h));
    MenuArrowDown = ArrowMenu("Down", box.Y + box.H);
    // Aligns the arrow's right edge with the list's: 100 + 300 - 32 = 368. A position set by the
    // owner beforehand is kept.
    if (NavButtonsXPosition == -1) {
        NavButtonsXPosition = ccTrunc(box.X + box.W - float(up.w));
    }
    MenuArrowUp->SetX(float(NavButtonsXPosition));
    MenuArrowDown->SetX(float(NavButtonsXPosition));
    return 0;
}

int TSaveGameManager::BoxSize() {
    const float captionHeight = Caption->H;
    const float menuHeight = float(Menu->CalcHeight());
    // The list gets what the caption, buttons and borders leave. With h 400, Border 10, caption
    // 30, menu 40 and BoxBorderV 20 the height is 400 - 20 - 30 - 40 - 40 = 270.
    ListBox->SetCoords(float(x + BoxBorderH), float(y + Border) + captionHeight + float(BoxBorderV),
                       float(w - 2 * BoxBorderH),
                       float(h - 2 * Border) - captionHeight - menuHeight - float(2 * BoxBorderV));
    ListBox->CalcLineHeight();
    TBox& box = *ListBox->Box;
    if (BoxY != 0) {
        box.Y = float(BoxY);
        return 0;
    }
    const float captionBottom = Caption->Y + captionHeight;
    const int space = int(Menu->y - captionBottom);
    // Centres the list between caption and buttons: from 100 to 400 the space is 300, so a box 260
    // high starts at 120.
    box.Y = captionBottom + (float(space) - box.H) / 2.0f;
    return 0;
}

int TSaveGameManager::MenuCreate() {
    Menu = vlNewDialogMenu();
    // Manage asks for clicks by these names and ClickSound looks up "Load", so a change of name
    // must be made there too.
    for (const char* name : {"Cancel", "Delete", "Load"}) {
        Menu->AddQuick(name, "");
    }
    Menu->MakeRow(ButtonGap);
    Menu->FindButton("Load")->OKButton = 1;
    return MenuPosition();
}

int TSaveGameManager::FillList() {
    VLListBox& list = *ListBox;
    list.Strings.clear();
    const std::string ending = "." + Extension;
    for (const std::string& entry : platform::ListFolder(Directory).value_or(std::vector<std::string>{})) {
        // Only the last dot counts, and the whole rest must match: for "dat", "a.b.dat" is listed
        // as "a.b" while "x.data" is left out. A folder that gives no listing leaves the list
        // empty.
        const std::size_t dot = entry.rfind('.');
        if (dot != std::string::npos && entry.compare(dot, std::string::npos, ending) == 0) {
            list.Strings.push_back(entry.substr(0, dot));
        }
    }
    // The old index could point at another file in the new list.
    list.ClearIndex();
    return 0;
}

int TSaveGameManager::DeleteSaveGameCheck() {
    if (ListBox->Index == -1 || !DialogYesNoFunc) {
        return 0;
    }
    DialogYesNo = DialogYesNoFunc(DeleteMessage);
    // The dialog keeps the Escape key when its question closes.
    DialogYesNo->ReenableEscapeKey = 0;
    return 0;
}

int TSaveGameManager::OKClick() {
    if (ListBox->Index == -1) {
        return 0;
    }
    Close(1);
    return 1;
}

int TSaveGameManager::CancelClick() {
    Close(1);
    return 0;
}

int TSaveGameManager::ClickSound() {
    Menu->FindButton("Load")->PlayClick();
    return 0;
}

void TSaveGameManager::ShowFromTop() {
    ListBox->StartList = 0;
    ListBox->EndList = std::min(VLListBox::LastItemInList, int(ListBox->Strings.size()) - 1);
}

void TSaveGameManager::DeleteSelectedFile() {
    // The path needs the selected Value, so the file is removed before the selection is cleared.
    // The folder is then read again, so a file that could not be removed shows up once more.
    platform::RemoveFile(Directory + ListBox->Value + "." + Extension);
    ListBox->ClearIndex();
    FillList();
    ShowFromTop();
}

// Both ends move together, so the window keeps its length.
void TSaveGameManager::ScrollUp() {
    if (ListBox->StartList > 0) {
        --ListBox->StartList;
        --ListBox->EndList;
    }
}

void TSaveGameManager::ScrollDown() {
    // With 12 files and a window of 0 to 9, two steps reach 2 to 11 and a third does nothing.
    if (ListBox->EndList < int(ListBox->Strings.size()) - 1) {
        ++ListBox->StartList;
        ++ListBox->EndList;
    }
}
