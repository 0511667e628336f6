/*
 * Drives a dialog that lists the files of one extension in a folder and lets the player load or
 * delete one. A test writes files and opens the dialog through Open, then feeds it input tick by
 * tick; Manage answers 0 while the dialog goes on, 1 when a file is chosen and -1 on Escape. The
 * choice is read from ListBox->Value, and deletions are checked against the folder itself. The
 * folder belongs to the fixture, so a second Open in the same test sees the files the first one
 * wrote.
 */
#include "unused/profiles/save_game_manager.hpp"

#include "gfx/box.hpp"
#include "platform/key_table.hpp"
#include "support/temp_folder.hpp"
#include "ui/button.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/dialog_fixture.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/menu.hpp"
#include "unused/ui/vl_list_box.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace key = platform::key;
using Names = std::vector<std::string>;

// The save-file chooser on a 500 x 400 picture over a folder of saves, with its buttons (80 x 40) and
// arrows (30 x 20) and the game's yes/no question.
class SaveGameManager : public ReadyDialogFixture {
protected:
    SaveGameManager() {
        for (const char* name : {"cancel", "delete", "load"}) {
            WritePicture(name, 80, 40);
            WritePicture(std::string(name) + "mo", 80, 40);
        }
        for (const char* name : {"up", "down"}) {
            WritePicture(name, 30, 20);
            WritePicture(std::string(name) + "mo", 30, 20);
        }
    }

    std::shared_ptr<TSaveGameManager> Open(const Names& files) const {
        for (const std::string& file : files) {
            saves.Write(file, "");
        }
        auto dialog = TSaveGameManager::Create("Saved games", Picture(500, 400), 0, 0, 0, "dat",
                                               saves.Root() + "/", "Delete it?");
        // Delete asks its question through this factory, so it is set before a tick can reach the
        // button.
        dialog->DialogYesNoFunc = vlMakeDialogYesNo;
        dialog->Start();
        return dialog;
    }
    Names Files() const {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(saves.Root())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // One tick with a key hit, a left click at (px, py), or both; the dialog's result in that tick.
    static int Tick(TSaveGameManager& dialog, const int key, const int px = -1, const int py = -1) {
        if (key != 0) {
            ccPutKeyDown(key);
        }
        if (px >= 0) {
            Point(px, py);
            Press(1);
        }
        const int result = dialog.Manage();
        // A key left over could count again in the next tick, and so could a pointer still resting
        // on a button.
        FlushKeys();
        Point(0, 0);
        return result;
    }
    static int ClickButton(TSaveGameManager& dialog, TMenu& menu, const std::string& name) {
        const TButton& button = *menu.FindButton(name);
        return Tick(dialog, 0, int(button.x) + 5, int(button.y) + 5);
    }
    static int ClickSlot(TSaveGameManager& dialog, const int slot) {
        const VLListBox& list = *dialog.ListBox;
        // The slot counts lines from the top of the box, so it equals the entry's index only while
        // StartList is 0.
        return Tick(dialog, 0, int(list.Box->X) + 5, int(list.Box->Y) + slot * list.LineHeight + 5);
    }

    TempFolder saves;
};

TEST_F(SaveGameManager, LoadGivesTheChosenFileOfTheExtension) {
    const auto dialog = Open({"a.dat", "b.txt", "c.dat", "d.DAT", "e.dat.bak"});
    // Only the exact last extension matches, case included, so d.DAT and e.dat.bak stay out; the
    // names are listed without it.
    EXPECT_EQ(dialog->ListBox->Strings, (Names{"a", "c"}));
    // EndList is the index of the last line shown, so two entries give 1.
    EXPECT_EQ(dialog->ListBox->EndList, 1);
    // With no row selected, Load does nothing and the dialog stays open.
    EXPECT_EQ(ClickButton(*dialog, *dialog->Menu, "Load"), 0);
    EXPECT_EQ(dialog->Active, 1);

    EXPECT_EQ(ClickSlot(*dialog, 1), 0);
    EXPECT_EQ(ClickButton(*dialog, *dialog->Menu, "Load"), 1);
    EXPECT_EQ(dialog->ListBox->Value, "c");
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(dialog->Draw(), 0);

    const auto again = Open({});
    ClickSlot(*again, 0);
    // A second click on the selected row chooses it, just as Load does.
    EXPECT_EQ(ClickSlot(*again, 0), 1);
    EXPECT_EQ(again->ListBox->Value, "a");
    EXPECT_EQ(Tick(*Open({}), key::Escape), -1);
}

TEST_F(SaveGameManager, ArrowsScrollWithinTheListAndDeletingAsksFirst) {
    Names files;
    for (char c = '1'; c <= '9'; ++c) {
        files.push_back(std::string("save") + c + ".dat");
    }
    const auto dialog = Open(files);
    VLListBox& list = *dialog->ListBox;
    EXPECT_EQ(list.EndList, 7);
    const TButton& up = *dialog->MenuArrowUp->FindButton("Up");
    EXPECT_EQ(up.y + 20.0f, list.Box->Y);
    EXPECT_EQ(int(up.x) + 30, int(list.Box->X + list.Box->W));

    // Eight lines fit, 0 to 7, so nine files leave one step to scroll and the second click changes
    // nothing.
    for (int click = 0; click < 2; ++click) {
        ClickButton(*dialog, *dialog->MenuArrowDown, "Down");
    }
    EXPECT_EQ(list.StartList, 1);
    EXPECT_EQ(list.EndList, 8);
    for (int click = 0; click < 2; ++click) {
        ClickButton(*dialog, *dialog->MenuArrowUp, "Up");
    }
    EXPECT_EQ(list.StartList, 0);
    EXPECT_EQ(list.EndList, 7);

    ClickSlot(*dialog, 2);
    ClickButton(*dialog, *dialog->Menu, "Delete");
    ASSERT_NE(dialog->DialogYesNo, nullptr);
    EXPECT_EQ(Tick(*dialog, key::N), 0);
    EXPECT_EQ(Files().size(), 9u);
    // Answering no kept the selection, so Delete can ask again without a new click on the row.
    ClickButton(*dialog, *dialog->Menu, "Delete");
    EXPECT_EQ(Tick(*dialog, key::Y), 0);
    const Names left = Files();
    EXPECT_EQ(left.size(), 8u);
    EXPECT_EQ(std::count(left.begin(), left.end(), "save3.dat"), 0);
    EXPECT_EQ(list.Index, -1);
    EXPECT_EQ(list.StartList, 0);
    EXPECT_EQ(list.EndList, 7);
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    EXPECT_EQ(dialog->Draw(), 1);
}

} // namespace
