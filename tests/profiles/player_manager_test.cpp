/*
 * Drives the player dialog with clicks and keys and checks its list, the files in the profiles
 * folder, the current player and the name saved in the settings. Input is put first, then the
 * dialog's Manage runs once and returns 1 when a choice is accepted, -1 on cancel and 0 while the
 * dialog stays open. A prompt, question or message opened from the dialog takes the input until it
 * closes, and its pointer is then null again. The tests open the dialog with vlShowPlayerManager,
 * except the last, which sets up the framework's dialog by hand.
 */
#include "profiles/vl_player_manager.hpp"

#include "gfx/box.hpp"
#include "platform/key_table.hpp"
#include "profiles/level_results.hpp"
#include "profiles/player_dialog_fixture.hpp"
#include "profiles/players.hpp"
#include "profiles/profile.hpp"
#include "profiles/save_data.hpp"
#include "profiles/save_profile.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/label.hpp"
#include "ui/list_box.hpp"
#include "ui/text_input.hpp"
#include "ui/text_input_dialog.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace key = platform::key;
using Names = std::vector<std::string>;

// The game's player dialog over players whose files the game itself wrote; the last one made is the
// current player.
class PlayerManager : public PlayerDialogFixture {
protected:
    static void MakePlayers(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            CreateProfile(name);
        }
    }
    // A left click on the list's row in a tick of its own; the dialog's result in that tick.
    template <typename Dialog> static int ClickRow(Dialog& dialog, const int row) {
        // The click lands in the middle of the row's line, counted from the first row in view:
        // with TopIndex 0 and lines of 20 pixels, row 1 is hit 20 + 10 = 30 below the top of the
        // box. The row must be in view, as nothing here scrolls to it.
        const TListBox& list = *dialog.ListBox;
        const int rowY = (row - list.TopIndex) * list.LineHeight + list.LineHeight / 2;
        Point(int(list.Box->X) + 5, int(list.Box->Y) + rowY);
        Press(1);
        const int result = dialog.Manage();
        Point(0, 0);
        return result;
    }
    static int HighScore(const int level) {
        return currentProfile->savedata->FindLevelSaveData(level)->highscore;
    }
    // Looks at the latest settings save rather than at the name in memory, so it holds only once a
    // save has been made with that name.
    bool NamedInSettings(const std::string& name) const { return game->LastSettingsSave().first == name; }
};

TEST_F(PlayerManager, ListsThePlayersFilesInTheFoldersOrderWithTheCurrentPlayerSelected) {
    // Two of the eight files count; the others have a different ending or one in capitals, no
    // name, eleven characters or a semicolon.
    for (const char* file :
         {"Zed.dat", "Ann.dat", "Bob.DAT", "Cy.dat.bak", ".dat", "Annlv.ini", "ElevenChars.dat", "a;b.dat"}) {
        writable.Write(std::string("profiles/") + file, "");
    }
    vlMakeCurrentProfile("Zed");
    const auto dialog = vlShowPlayerManager();
    EXPECT_EQ(dialog->ListBox->Strings, (Names{"Ann", "Zed"}));
    EXPECT_EQ(dialog->ListBox->Value, "Zed");
    EXPECT_EQ(dialog->Caption->Text, Text("Choose Player"));
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    // Centred on the screen in the picture's size, the list between the caption and the buttons.
    EXPECT_EQ(dialog->x, 150);
    EXPECT_EQ(dialog->y, 100);
    const TBox& box = *dialog->ListBox->Box;
    EXPECT_GT(box.Y, dialog->Caption->Y);
    EXPECT_LT(box.Y + box.H, dialog->Menu->y);
    // The dialog's bottom edge at 500, less a button's height of 40 and a margin of 20.
    EXPECT_EQ(dialog->Menu->y, 100 + 400 - 40 - 20);
    // The glass over the list reaches 8 pixels round the box wherever the layout put it; the lines beside
    // the caption lie on the dialog's top.
    ASSERT_TRUE(dialog->FrontFrame && dialog->Header);
    EXPECT_EQ(dialog->FrontFrameX, int(box.X) - 8);
    EXPECT_EQ(dialog->FrontFrameY, int(std::lround(box.Y)) - 8);
    EXPECT_EQ(std::make_pair(dialog->HeaderX, dialog->HeaderY), std::make_pair(150, 100));

    currentProfile = nullptr;
    EXPECT_EQ(vlShowPlayerManager()->ListBox->Index, -1);
}

TEST_F(PlayerManager, CreatesPlayersUpToTheLimitAndKeepsTheNewOneCurrent) {
    // Six players leave room for one more: Gus is the seventh, and the next Create gets a message
    // instead of the prompt.
    MakePlayers({"Ann", "Bob", "Cid", "Dot", "Eve", "Fay"});
    const auto dialog = vlShowPlayerManager();
    EXPECT_EQ(Click(*dialog, *dialog->Menu, "Create"), 0);
    ASSERT_NE(dialog->EnterName, nullptr);
    EXPECT_EQ(dialog->EnterName->Active, 1);
    EXPECT_NE(dialog->EnterName->Menu->FindButton("Cancel"), nullptr);
    EXPECT_EQ(dialog->Draw(), 1);

    // The characters go to the manager, whose Manage passes them to the open prompt. The Return at
    // the end creates Gus without accepting the manager's own choice.
    Type(*dialog, U"gus\r");
    EXPECT_EQ(dialog->EnterName, nullptr);
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(dialog->ListBox->Value, "Gus");
    EXPECT_EQ(currentProfile->Name, "Gus");
    EXPECT_TRUE(Exists("profiles/Gus.dat"));
    EXPECT_TRUE(NamedInSettings("Gus"));
    // A prompt used by itself sets this back to 0 on closing; here the manager is still open and
    // must keep it at 1.
    EXPECT_EQ(game->IgnoreEscapeKey, 1);

    EXPECT_EQ(Click(*dialog, *dialog->Menu, "Create"), 0);
    EXPECT_EQ(dialog->EnterName, nullptr);
    ASSERT_NE(dialog->DialogOK, nullptr);
    EXPECT_EQ(dialog->DialogOK->Caption->Text, Text("Player No More"));
    EXPECT_EQ(Hit(*dialog, key::Return), 0);
    EXPECT_EQ(dialog->DialogOK, nullptr);
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    EXPECT_EQ(Profiles().size(), std::size_t(MAX_PLAYERS));

    // Cancel does not undo the creation: Gus became current then and stays so.
    EXPECT_EQ(Hit(*dialog, key::Escape), -1);
    EXPECT_EQ(currentProfile->Name, "Gus");
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
}

TEST_F(PlayerManager, EscapeWhileThePromptIsOpenReachesOnlyThePrompt) {
    MakeChannelPool();
    MakePlayers({"Ann"});
    const auto dialog = vlShowPlayerManager();
    Click(*dialog, *dialog->Menu, "Create");
    Type(*dialog, U"bo");
    // Escape comes as character and key in one tick. The prompt uses it up, and the manager must
    // not act on it too, or both would close.
    ccPutChar(0x1B);
    EXPECT_EQ(Hit(*dialog, key::Escape), 0);
    EXPECT_EQ(dialog->EnterName, nullptr);
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    EXPECT_EQ(game->BlockKeys, 0);
    EXPECT_EQ(Profiles(), Names{"Ann.dat"});

    // Cleared so that the list holds just the sound of the Escape that closes the manager.
    game->played.clear();
    EXPECT_EQ(Hit(*dialog, key::Escape), -1);
    EXPECT_EQ(game->Names(), Names{"BUTTONCLICK"});
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(currentProfile->Name, "Ann");
}

TEST_F(PlayerManager, DeletesAPlayerOnlyWhenTheQuestionIsAnsweredYes) {
    // Ann, made last, is the current player, so deleting Bob leaves the current player alone.
    MakePlayers({"Bob", "Cid", "Ann"});
    writable.Write("profiles/Boblv.ini", "LEVEL001=1\r\n");
    const auto dialog = vlShowPlayerManager();
    ClickRow(*dialog, 1);
    ASSERT_EQ(dialog->ListBox->Value, "Bob");

    struct Case {
        const char* name;
        bool byKey;
        int answer; // a key, or 0 for a click on the question's "No"
    };
    for (const Case& c : {Case{"N answers no", false, key::N}, Case{"Escape answers no", true, key::Escape},
                          Case{"a click on No answers no", true, 0}}) {
        SCOPED_TRACE(c.name);
        if (c.byKey) {
            Hit(*dialog, key::Delete);
        } else {
            Click(*dialog, *dialog->Menu, "Delete");
        }
        ASSERT_NE(dialog->DialogYesNo, nullptr);
        EXPECT_EQ(dialog->DialogYesNo->Caption->Text, Text("Player Delete Player"));
        const int result =
            c.answer != 0 ? Hit(*dialog, c.answer) : Click(*dialog, *dialog->DialogYesNo->Menu, "No");
        EXPECT_EQ(result, 0);
        EXPECT_EQ(dialog->DialogYesNo, nullptr);
        EXPECT_EQ(dialog->Active, 1);
        EXPECT_EQ(game->IgnoreEscapeKey, 1);
        EXPECT_EQ(Profiles(), (Names{"Ann.dat", "Bob.dat", "Boblv.ini", "Cid.dat"}));
    }

    Hit(*dialog, key::Delete);
    EXPECT_EQ(Hit(*dialog, key::Y), 0);
    // Yes removes both of Bob's files, Boblv.ini along with Bob.dat, and the selection goes back
    // to the current player, Ann.
    EXPECT_EQ(Profiles(), (Names{"Ann.dat", "Cid.dat"}));
    EXPECT_EQ(dialog->ListBox->Strings, (Names{"Ann", "Cid"}));
    EXPECT_EQ(dialog->ListBox->Value, "Ann");
    EXPECT_EQ(dialog->Active, 1);
}

// The message takes the place of the question, so there is no answer that could delete Ann.
TEST_F(PlayerManager, TheLastPlayerCannotBeDeleted) {
    MakePlayers({"Ann"});
    const auto dialog = vlShowPlayerManager();
    Hit(*dialog, key::Delete);
    EXPECT_EQ(dialog->DialogYesNo, nullptr);
    ASSERT_NE(dialog->DialogOK, nullptr);
    EXPECT_EQ(dialog->DialogOK->Caption->Text, Text("Player One Player"));
    EXPECT_EQ(Profiles(), Names{"Ann.dat"});
}

TEST_F(PlayerManager, ADeletedCurrentPlayerIsNeverWrittenAgainAndCancelMovesToTheFirstPlayer) {
    MakePlayers({"Bob", "Ann"});
    writable.Write("profiles/Annlv.ini", "LEVEL001=1\r\n");
    const auto dialog = vlShowPlayerManager();
    // Ann is current and therefore selected as the dialog opens, so no click on her row is needed.
    Hit(*dialog, key::Delete);
    Hit(*dialog, key::Y);
    EXPECT_EQ(Profiles(), Names{"Bob.dat"});
    EXPECT_EQ(dialog->ListBox->Index, -1);
    EXPECT_EQ(Hit(*dialog, key::Return), 0);
    EXPECT_EQ(dialog->Active, 1);

    // currentProfile still holds Ann's results in memory. The unsaved mark and the new level
    // result each give the game a reason to write, and neither may bring Ann.dat back.
    currentProfile->savedata->hasUnsavedGameplay = 1;
    vlSaveUnsavedPlay();
    vlSaveLevelResults(1, {500, 30000, 12, 0});
    EXPECT_EQ(Profiles(), Names{"Bob.dat"});

    EXPECT_EQ(Click(*dialog, *dialog->Menu, "Cancel"), -1);
    EXPECT_EQ(currentProfile->Name, "Bob");
    // The 500 points recorded above were Ann's and must not pass to Bob.
    EXPECT_EQ(HighScore(1), 0);
    EXPECT_TRUE(NamedInSettings("Bob"));
    EXPECT_EQ(Profiles(), Names{"Bob.dat"});
}

TEST_F(PlayerManager, OKMakesTheChosenPlayerCurrentWithTheirOwnResults) {
    MakePlayers({"Bob"});
    vlSaveLevelResults(2, {1200, 45000, 20, 1});
    // Kept for comparison: choosing Bob later must leave his file byte for byte as it is now.
    const std::string bobFile = writable.Read("profiles/Bob.dat");
    MakePlayers({"Ann"});
    // Ann's last save failed: her results are only in memory.
    currentProfile->savedata->FindLevelSaveData(1)->highscore = 700;
    currentProfile->savedata->hasUnsavedGameplay = 1;

    const auto dialog = vlShowPlayerManager();
    ASSERT_EQ(dialog->ListBox->Strings, (Names{"Ann", "Bob"}));
    EXPECT_EQ(ClickRow(*dialog, 1), 0);
    EXPECT_EQ(Click(*dialog, *dialog->Menu, "OK"), 1);
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(currentProfile->Name, "Bob");
    EXPECT_EQ(game->ProfileName, "Bob");
    EXPECT_TRUE(NamedInSettings("Bob"));
    EXPECT_EQ(game->LastSettingsSave().second, 1);
    EXPECT_EQ(HighScore(2), 1200);
    EXPECT_EQ(HighScore(1), 0);
    EXPECT_EQ(writable.Read("profiles/Bob.dat"), bobFile);

    // Her 700 points come back, so the switch to Bob did not drop results that were still unsaved.
    vlSwitchPlayer("Ann");
    EXPECT_EQ(HighScore(1), 700);
}

TEST_F(PlayerManager, ReturnAndADoubleClickAcceptButSpaceDoesNot) {
    MakeChannelPool();
    MakePlayers({"Ann", "Bob"});
    const auto first = vlShowPlayerManager();
    // Bob, made last, is selected from the start, so Return can accept him at once while Space
    // must not.
    EXPECT_EQ(Hit(*first, key::Space), 0);
    EXPECT_EQ(first->Active, 1);
    EXPECT_EQ(Hit(*first, key::Return), 1);
    EXPECT_EQ(currentProfile->Name, "Bob");
    first->Kill();

    const auto second = vlShowPlayerManager();
    // The first click selects Ann and leaves the dialog open; a second on the same row straight
    // after it is a double click and accepts her, with one click sound.
    EXPECT_EQ(ClickRow(*second, 0), 0);
    game->played.clear();
    EXPECT_EQ(ClickRow(*second, 0), 1);
    EXPECT_EQ(game->Names(), Names{"BUTTONCLICK"});
    EXPECT_EQ(currentProfile->Name, "Ann");
}

TEST_F(PlayerManager, CancelWithoutACurrentPlayerListedMakesTheFirstPlayerCurrent) {
    MakePlayers({"Ann", "Bob"});
    // Gives the game a current player who has no row in the list.
    vlMakeCurrentProfile("")->Load();
    const auto dialog = vlShowPlayerManager();
    EXPECT_EQ(dialog->ListBox->Index, -1);
    EXPECT_EQ(Hit(*dialog, key::Escape), -1);
    EXPECT_EQ(currentProfile->Name, "Ann");
    EXPECT_TRUE(NamedInSettings("Ann"));

    // With no files left there is no first player to move to. Cancel then leaves a player without
    // a name rather than Ann, whose file is gone, and writes nothing to the folder.
    std::filesystem::remove(writable.Path("profiles/Ann.dat"));
    std::filesystem::remove(writable.Path("profiles/Bob.dat"));
    const auto empty = vlShowPlayerManager();
    EXPECT_EQ(Hit(*empty, key::Escape), -1);
    EXPECT_EQ(currentProfile->Name, "");
    EXPECT_EQ(game->ProfileName, "");
    EXPECT_EQ(Profiles(), Names{});
}

// Used by itself, the framework's dialog knows no current player: it opens with nothing selected, keeps
// a created player unselected, and names the chosen one in the settings.
TEST_F(PlayerManager, TheFrameworksOwnDialogNamesTheChosenPlayer) {
    // The files are written through TProfile alone, without the step that makes a player current.
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        TProfile::Create(name)->Save();
    }
    const auto dialog = TPlayerManager::Create("Players", nullptr, 400, 0, 0, 4, "");
    // The function below just notes the name and returns; Cy leaves the list all the same, so the
    // removal is the dialog's own work.
    Names deleted;
    dialog->DeleteProfileUserFunction = [&](const std::string& name) {
        deleted.push_back(name);
        return 0;
    };
    dialog->DialogYesNoFunc = vlMakeDialogYesNo;
    dialog->EnterNamePromptFunc = [](int withCancel) {
        auto prompt = TDialogTextInput::Create("Name?", "", 10, nullptr, 300, 0, 0, 0);
        prompt->MenuCreate(withCancel, 50);
        prompt->SetupText(nullptr, nullptr, nullptr, 0, nullptr);
        return prompt;
    };
    dialog->CreateProfileFunc = [](const std::string& name) { return TProfile::Create(name)->Save(); };
    dialog->Start();
    EXPECT_EQ(dialog->ListBox->Index, -1);

    ClickRow(*dialog, 2);
    Hit(*dialog, key::Delete);
    Hit(*dialog, key::Y);
    EXPECT_EQ(deleted, Names{"Cy"});
    EXPECT_EQ(dialog->ListBox->Strings, (Names{"Ann", "Bob"}));

    Click(*dialog, *dialog->Menu, "Create");
    Type(*dialog, U"dee");
    // Put by hand because Type drops what Manage returns, and the tick that accepts the name must
    // give 0: the prompt closes, the manager does not.
    ccPutChar('\r');
    EXPECT_EQ(dialog->Manage(), 0);
    EXPECT_EQ(dialog->ListBox->Strings, (Names{"Ann", "Bob", "Dee"}));
    EXPECT_EQ(dialog->ListBox->Index, -1);

    ClickRow(*dialog, 2);
    EXPECT_EQ(Click(*dialog, *dialog->Menu, "OK"), 1);
    EXPECT_EQ(game->ProfileName, "Dee");
    EXPECT_TRUE(NamedInSettings("Dee"));
    EXPECT_EQ(dialog->Active, 0);
}

} // namespace
