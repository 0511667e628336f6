/*
 * Checks how a player's save file is loaded, written and protected when something goes wrong.
 * vlMakeCurrentProfile makes the player with callbacks that do the file work, so Load and Save on
 * that player reach the same file as SaveProfile and vlSaveUnsavedPlay. The hasUnsavedGameplay
 * flag ties them together: a completed write clears it, a failed one leaves it raised, and
 * vlSaveUnsavedPlay writes only while it is raised. Messages to the player are collected in
 * hooks.alerts.
 */
#include "profiles/save_profile.hpp"

#include "profiles/player_files.hpp"
#include "profiles/players.hpp"
#include "profiles/profile_fixture.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

// Writes of more than `bytes` fail while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(const rlim_t bytes) {
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Starting from the old limits keeps the hard limit, so the destructor may raise the soft
        // one again without special rights.
        rlimit small = old_;
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    // A copy would put the old limit back a second time, perhaps while another limit is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
};

class SaveProfileFile : public ProfileFixture {
protected:
    // The current player Ann with the save and load callbacks, not yet loaded.
    VLProfile& Ann() { return *vlMakeCurrentProfile("Ann"); }

    const std::string freshFile = ProfileBytes({{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}});
};

TEST_F(SaveProfileFile, ANewPlayersFileIsWrittenOnLoadWithAnEmptyRecordForEachLevel) {
    // 0 means that no file was loaded; the new one is already written when Load returns.
    EXPECT_EQ(Ann().Load(), 0);
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")), freshFile);
    EXPECT_EQ(freshFile.size(), 90u);
    EXPECT_EQ(
        Records(*currentProfile->savedata),
        (std::vector<std::vector<std::int32_t>>{{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(Listing(), std::vector<std::string>{"Ann.dat"}); // no temporary file is left
    EXPECT_TRUE(hooks.alerts.empty());
}

TEST_F(SaveProfileFile, LoadingKeepsTheFilesRecordsAndAddsLevelsItLacks) {
    // Level 2 stands before level 1 and level 3 is missing. The order of the file must survive,
    // with the new record added at the end.
    folder.Write(ProfileFile("Ann.dat"), ProfileBytes({{2, 500, 9000, 12, 1, 1}, {1, 0, 0, 0, 0, 0}}, 1));
    VLProfile& ann = Ann();
    ann.savedata->hasUnsavedGameplay = 1;
    EXPECT_EQ(ann.Load(), 1);
    EXPECT_EQ(Records(*ann.savedata), (std::vector<std::vector<std::int32_t>>{
                                          {2, 500, 9000, 12, 1, 1}, {1, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(ann.savedata->hasUnsavedGameplay, 0);
    EXPECT_EQ(ann.savedata->hasGameplaySave, 1);

    // The last int was loaded as 1 but is written as 0, so the gameplay save flag does not outlive
    // a save.
    ann.Save();
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")),
              ProfileBytes({{2, 500, 9000, 12, 1, 1}, {1, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}, 0));
}

TEST_F(SaveProfileFile, ADamagedOrForeignFileIsMovedAsideAndThePlayerStartsAfreshWithAMessage) {
    struct Case {
        std::string bytes;
        std::string firstLine;
    };
    const std::string path = gameHost->ProfilePath + "Ann.dat";
    // The cut at 50 falls inside the second record, which covers bytes 38 to 61. A file of no
    // bytes counts as damaged, not as a new player.
    const Case cases[] = {
        {freshFile.substr(0, 50), Text("Damaged Save File")},
        {Ints({2}) + freshFile.substr(4), Text("Wrong Save File")},
        {"", Text("Damaged Save File")},
    };
    std::vector<std::string> kept;
    for (const Case& c : cases) {
        // Files set aside in earlier rounds stay, so the names run Ann.dat.damaged,
        // Ann.dat.damaged2 and Ann.dat.damaged3, and none is overwritten.
        const std::string aside = "Ann.dat.damaged" + (kept.empty() ? "" : std::to_string(kept.size() + 1));
        SCOPED_TRACE(aside);
        folder.Write(ProfileFile("Ann.dat"), c.bytes);
        hooks.alerts.clear();
        // A game killed while the alert is up must find both files at its next start.
        std::vector<std::string> filesWhileTold;
        // Replaces the hook to look at the folder at the moment of the alert; it must still record
        // the message for the check below.
        errorState().ccShowAlertHook = [&](const std::string& message) {
            hooks.alerts.push_back(message);
            filesWhileTold = {folder.Read(ProfileFile("Ann.dat")), folder.Read(ProfileFile(aside))};
        };

        EXPECT_EQ(Ann().Load(), 0);
        // The damaged file has been moved and the fresh one written before the player is told.
        EXPECT_EQ(filesWhileTold, (std::vector<std::string>{freshFile, c.bytes}));
        EXPECT_EQ(folder.Read(ProfileFile(aside)), c.bytes);
        EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")), freshFile);
        EXPECT_EQ(hooks.alerts,
                  std::vector<std::string>{c.firstLine + path + "'\n" + Text("Save File Set Aside") +
                                           gameHost->ProfilePath + aside + "'"});
        kept.push_back(aside);
    }
    // The files set aside must not appear as players.
    EXPECT_EQ(vlListPlayerNames(), std::vector<std::string>{"Ann"});
    EXPECT_NE(Text("Damaged Save File"), "");
}

// Root reads a file of mode 000, so the file the game cannot read is a folder where the player's file lies.
TEST_F(SaveProfileFile, AFileThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
    std::filesystem::create_directory(folder.Path(ProfileFile("Ann.dat")));
    VLProfile& ann = Ann();

    EXPECT_EQ(ann.Load(), 0);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{Text("Unreadable Save File") + gameHost->ProfilePath +
                                                     "Ann.dat': is a directory.\n" + Text("Save File Left")});
    // The player can still play, with empty records held in memory only.
    EXPECT_EQ(Records(*ann.savedata).size(), 3u);
    // Raising the flag makes this a real attempt to save, which must leave no new file and keep
    // the folder in place.
    ann.savedata->hasUnsavedGameplay = 1;
    vlSaveUnsavedPlay();
    EXPECT_EQ(Listing(), std::vector<std::string>{"Ann.dat"});
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path(ProfileFile("Ann.dat"))));
    EXPECT_EQ(vlListPlayerNames(), std::vector<std::string>{"Ann"});
}

TEST_F(SaveProfileFile, ASaveThatCannotCompleteKeepsTheOldFileAndTheResultsAndTellsThePlayer) {
    VLProfile& ann = Ann();
    ann.Load();
    ann.savedata->FindLevelSaveData(2)->highscore = 4200;
    int saved = 0;
    {
        // The whole file needs 90 bytes, so a limit of 60 stops the write partway. The block lifts
        // the limit before the second attempt.
        const FileSizeLimit full(60);
        // Without the limit the save would succeed and the checks below would fail for the wrong
        // reason.
        ASSERT_TRUE(full.Set());
        saved = SaveProfile();
    }

    // The result is 1 although the write failed, so it cannot serve as a sign of success; the
    // alert and the flag tell.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")), freshFile);
    // The unfinished temporary file must be gone as well.
    EXPECT_EQ(Listing(), std::vector<std::string>{"Ann.dat"});
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{Text("Save Failed") + gameHost->ProfilePath +
                                                     "Ann.dat': file too large."});
    EXPECT_EQ(ann.savedata->FindLevelSaveData(2)->highscore, 4200);
    // Still unsaved, so the end of the game tries again.
    EXPECT_EQ(ann.savedata->hasUnsavedGameplay, 1);
    vlSaveUnsavedPlay();
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")),
              ProfileBytes({{1, 0, 0, 0, 0, 0}, {2, 4200, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(ann.savedata->hasUnsavedGameplay, 0);
}

TEST_F(SaveProfileFile, TheProfilesFolderIsMadeAgainWhenItHasGone) {
    Ann().Load();
    // Removes the folder itself, not just the file, so the save has to create both.
    std::filesystem::remove_all(gameHost->ProfilePath);
    SaveProfile();
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")), freshFile);
    EXPECT_TRUE(hooks.alerts.empty());
}

TEST_F(SaveProfileFile, TheEndSavesOnlyWhenALevelWasStartedSinceTheLastWrite) {
    vlSaveUnsavedPlay(); // no player yet
    VLProfile& ann = Ann();
    ann.Load();
    // The file is removed so that its return shows whether a write took place.
    std::filesystem::remove(folder.Path(ProfileFile("Ann.dat")));
    vlSaveUnsavedPlay();
    EXPECT_FALSE(Exists(ProfileFile("Ann.dat")));
    ann.savedata->hasUnsavedGameplay = 1;
    vlSaveUnsavedPlay();
    EXPECT_EQ(folder.Read(ProfileFile("Ann.dat")), freshFile);
    EXPECT_EQ(ann.savedata->hasUnsavedGameplay, 0);
}

TEST_F(SaveProfileFile, TheEmptyNameNeverBecomesAFile) {
    VLProfile& nobody = *vlMakeCurrentProfile("");
    EXPECT_EQ(nobody.Load(), 0);
    nobody.savedata->hasUnsavedGameplay = 1;
    // The result is the same as for a named player, so only the empty folder shows that nothing
    // was written.
    EXPECT_EQ(SaveProfile(), 1);
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(Records(*nobody.savedata).size(), 3u);
}

TEST_F(SaveProfileFile, TheProfilesCallsReachTheCallbacksOnly) {
    // Made without the callbacks, so Load and Save have nothing to call: they return 0 and leave
    // the folder empty, unlike a plain TProfile, which writes its own file.
    const std::shared_ptr<VLProfile> bare = VLProfile::Create("Ann");
    EXPECT_EQ(bare->Load(), 0);
    EXPECT_EQ(bare->Save(), 0);
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(bare->Name, "Ann");
    EXPECT_EQ(bare->Lives, 3);
    // The three empty records are there although no file was read or written.
    EXPECT_EQ(Records(*bare->savedata).size(), 3u);

    Ann().Load();
    EXPECT_EQ(currentProfile->Save(), 0); // though SaveProfile returns 1
}

} // namespace
