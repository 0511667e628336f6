/*
 * Runs the dialog in which players are chosen, created and deleted. vlShowPlayerManager builds it
 * and installs its texts, looks and callbacks; from then on Manage drives it, serving an open
 * message, question or name prompt before the dialog itself. The clicks and callbacks end in the
 * functions that change `currentProfile` and the players' files. Whenever another player takes
 * over, the unsaved play of the one being left is saved first.
 */
#include "profiles/vl_player_manager.hpp"

#include "common/host_folders.hpp"
#include "common/host_timing.hpp"
#include "common/images.hpp"
#include "common/numbers.hpp"
#include "common/shadow.hpp"
#include "gfx/box.hpp"
#include "gfx/color.hpp"
#include "platform/font.hpp"
#include "profiles/enter_name_prompt.hpp"
#include "profiles/players.hpp"
#include "profiles/save_profile.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_image.hpp"
#include "resources/game_text.hpp"
#include "ui/button.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/image_fonts.hpp"
#include "ui/list_box.hpp"
#include "ui/menu.hpp"
#include "ui/text_input_dialog.hpp"

#include <utility>
#include <vector>

namespace {

constexpr int kDefaultFlags = -1;
constexpr int kListLineYOffset = 2;
// How far the glass laid over the list reaches round the list box on every side.
constexpr int kListFramePad = 8;

// The player being left keeps what a failed save or a started level left unsaved.
void LeaveCurrentPlayer() {
    vlSaveUnsavedPlay();
}

void SwitchTo(const std::string& name) {
    // Must come before the switch: vlSaveUnsavedPlay works on `currentProfile`, which
    // vlSwitchPlayer renames and fills with the other player's results.
    LeaveCurrentPlayer();
    vlSwitchPlayer(name);
}

int CreateNewPlayer(const std::string& name) {
    // CreateProfile drops the old profile without saving it, so this is the last chance to keep
    // its results.
    LeaveCurrentPlayer();
    return CreateProfile(name);
}

std::shared_ptr<TColor> White() {
    return TColor::Create(255, 255, 255, 1.0f);
}

void StyleList(TListBox& list) {
    list.SetupFont(FontCalibri20, White(), TShadow::Create(1.0f, 1.0f, 0.5f), nullptr, nullptr);
    list.SetupBox(TColor::Create(100, 100, 100, 0.5f));
    list.Centred = 1;
    list.HighlightCol = TColor::Create(0, 135, 255, 1.0f);
    list.HighlightUnder = 1;
}

// The glass over the list and the lines of light beside the caption, laid where the dialog placed its
// list and itself; so the dialog must have been started.
void DressDialog(VLPlayerManager& dialog) {
    const std::string folder = HostFolders()->ImageFolder();
    const TBox& box = *dialog.ListBox->Box;
    dialog.FrontFrame = TGameImage::Create(folder + "managerframe.png", kDefaultFlags, 0);
    // A list box at X 120 puts the glass at 112, so that its edge shows outside the box.
    dialog.FrontFrameX = ccRound(box.X) - kListFramePad;
    dialog.FrontFrameY = ccRound(box.Y) - kListFramePad;
    dialog.Header = TGameImage::Create(folder + "managerheader.png", kDefaultFlags, 0);
    dialog.HeaderX = dialog.x;
    dialog.HeaderY = dialog.y;
}

} // namespace

std::unique_ptr<VLPlayerManager> VLPlayerManager::Create(const std::string& caption,
                                                         std::shared_ptr<platform::Image> background,
                                                         const int width, const int left, const int top,
                                                         const int limit,
                                                         [[maybe_unused]] const std::string& buttonImage) {
    auto dialog = std::make_unique<VLPlayerManager>();
    dialog->Build(caption, std::move(background), width, left, top, limit, "");
    return dialog;
}

int VLPlayerManager::Manage() {
    if (DialogOK) {
        if (DialogOK->Manage() == 0) {
            return 0;
        }
        // The member is null before Kill and AfterSubDialog run, so neither finds the finished
        // dialog still in place. Control then falls through, and the rest of the dialog is served
        // in the same call.
        std::exchange(DialogOK, nullptr)->Kill();
        AfterSubDialog();
    }
    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer == 0) {
            return 0;
        }
        std::exchange(DialogYesNo, nullptr)->Kill();
        AfterSubDialog();
        // Only 1 deletes; any other answer but 0 just closes the question.
        if (answer == 1) {
            DeleteSelectedPlayer();
        }
    }
    if (EnterName) {
        const int result = EnterName->Manage();
        if (result == 0) {
            return 0;
        }
        // The prompt is killed only after this, so it still exists while CreateEnteredPlayer runs.
        if (result == 1) {
            CreateEnteredPlayer();
        }
        std::exchange(EnterName, nullptr)->Kill();
        AfterSubDialog();
    }
    // Reached only when no sub-dialog is still waiting for its answer.
    return TPlayerManager::Manage();
}

int VLPlayerManager::FillList() {
    TPlayerManager::FillList();
    // Drops any selection left by the base class, so that without a current profile nothing is
    // selected.
    ListBox->ClearIndex();
    if (currentProfile) {
        SelectListed(currentProfile->Name);
    }
    return 0;
}

int VLPlayerManager::OKClick() {
    // With nothing selected there is no name to switch to, so the dialog stays open.
    if (ListBox->Index == -1) {
        return 0;
    }
    SwitchTo(ListBox->Value);
    Close(1);
    return 1;
}

int VLPlayerManager::CancelClick() {
    // The current player may have been deleted here. The first listed player then takes over, or
    // an empty name when the list is empty, for which LoadProfile works without a file if it is no
    // player's name. The lock set by vlDeleteProfileFile keeps SaveProfile from writing the
    // deleted player's file again on the way out.
    if (currentProfile && !Lists(currentProfile->Name)) {
        const std::vector<std::string>& names = ListBox->Strings;
        SwitchTo(names.empty() ? std::string() : names.front());
    }
    Close(1);
    return 0;
}

// Deleting the current player switches to nobody yet; that is left to OKClick, CancelClick or the
// creation of a new player.
void VLPlayerManager::DeleteSelectedPlayer() {
    vlDeleteProfileFile(ListBox->Value);
    if (CustomDeleteFunction) {
        CustomDeleteFunction(*this);
    }
    // The list is changed only after both deletions, because CustomDeleteProfile also takes the
    // player's name from ListBox->Value.
    ListBox->ClearIndex();
    FillList();
}

int CustomDeleteProfile(VLPlayerManager& dialog) {
    return vlDeleteCompletedLevelsFile(dialog.ListBox->Value);
}

std::unique_ptr<VLPlayerManager> vlShowPlayerManager() {
    auto dialog = VLPlayerManager::Create(
        GameText()->FindString("Choose Player"),
        ccLoadBitmap(HostFolders()->ImageFolder() + "manager.png", kDefaultFlags), 0, 0, 0, MAX_PLAYERS, "");
    dialog->MessageCannotCreate = GameText()->FindString("Player No More");
    dialog->MessageCannotDelete = GameText()->FindString("Player One Player");
    dialog->MessageConfirmDelete = GameText()->FindString("Player Delete Player");
    dialog->CustomDeleteFunction = CustomDeleteProfile;
    dialog->Shadow = TShadow::Create(2.0f, 2.0f, 0.5f);
    dialog->SetupCaption(FontCalibri25, White(), TShadow::Create(2.0f, 2.0f, 0.7f), nullptr);
    StyleList(*dialog->ListBox);
    dialog->ErrorDialogFunc = vlErrorDialog;
    dialog->DialogYesNoFunc = vlMakeDialogYesNo;
    dialog->EnterNamePromptFunc = EnterNamePrompt;
    // CreateNewPlayer stands in for a plain CreateProfile, so that the player being left is saved
    // first.
    dialog->CreateProfileFunc = CreateNewPlayer;
    dialog->ExtraBannedChars = vlExtraNameRefusedChars();
    dialog->DrawHighlight = 0;
    // Veils under the dialog and under its own messages and prompt: what lies behind one takes no clicks.
    dialog->DimWhenActive = 1;
    dialog->DimWhenShowingDialogs = 1;
    dialog->Start();
    // Return confirms; Space does nothing in this dialog.
    dialog->Menu->FindButton("OK")->OKButtonUseSpace = 0;
    dialog->ListBox->LineYOffset = kListLineYOffset;
    DressDialog(*dialog);
    // Time spent on loading the images and building the dialog is not to be caught up as logic
    // ticks.
    HostTiming()->ResetLogicScheduler();
    return dialog;
}
