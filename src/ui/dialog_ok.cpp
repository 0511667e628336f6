/*
 * Runs a one-button dialog: Escape, clicks on the button and, if allowed, clicks elsewhere all
 * lead to OKClick, which flushes the input and closes with 1.
 */
#include "ui/dialog_ok.hpp"

#include "common/drawing.hpp"
#include "common/host_input.hpp"
#include "common/input.hpp"
#include "common/mouse_record.hpp"
#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/menu.hpp"

#include <utility>

namespace {

// A hit of any mouse button in this tick, taken so that nothing behind the dialog sees it.
bool AnyClick() {
    TMouseRecord* const mouse = HostInput()->MouseRecord();
    return mouse != nullptr && mouse->GetMh(1) != 0;
}

} // namespace

std::unique_ptr<TDialogOK> TDialogOK::Create(const std::string& caption,
                                             std::shared_ptr<platform::Image> background, const int width,
                                             const int height, const int left) {
    auto dialog = std::make_unique<TDialogOK>();
    dialog->Init(caption, std::move(background), width, height, left, 0);
    dialog->MenuCreate();
    return dialog;
}

int TDialogOK::ReadAnswer() {
    // AnyClick takes the hit, so it is called only with ClickAnywhereCloses on; otherwise the
    // click is left for the button's own check below.
    if (KeyHit(platform::key::Escape) != 0 || (ClickAnywhereCloses != 0 && AnyClick())) {
        Menu->FindButton("OK")->SimulateClick();
        return OKClick();
    }
    if (Menu->Clicked("OK") != 0) {
        return OKClick();
    }
    return 0;
}

int TDialogOK::MenuCreate() {
    Menu = vlNewDialogMenu();
    Menu->AddQuick("OK", "")->OKButton = 1;
    return MenuPosition();
}

int TDialogOK::OKClick() {
    ccFlushAll();
    // With a closing transition this returns 0 for now, and the 1 is given once the transition has
    // ended.
    return Close(1);
}
